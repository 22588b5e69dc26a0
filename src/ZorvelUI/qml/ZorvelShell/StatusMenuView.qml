import QtQuick
import ZorvelDesign

// The status menu, or one of its submenus: its header, custom rows, plain rows and separators, drawn from the
// shell's rows. The shell decides every title, condition, highlight and which rows show; this view only draws
// them and reports the pointer.
Rectangle {
    id: menu
    // { kind: "header" | "separator" | "row" | "plain", shown, ... } as the shell composes them.
    property var rows: []
    property var header: ({ hotkey: "", caps: [] })
    property real capsTrailing: 18
    // The width the shell fixed; 0 for a submenu, which is as wide as its rows.
    property real menuWidth: 280
    // 0 for the menu, 1 for its open submenu: the shell hears which one the pointer is in.
    property int level: 0
    property real tabLocation: 0
    property real iconSlot: 21
    property real capHeight: 19
    property real capCornerRadius: 3.5
    // The menu's insets on the design grid: the highlight sits one step in from the edges, the text four.
    readonly property real inset: Zorvel.grid
    readonly property real textInset: 4 * Zorvel.grid
    signal hovered(int index)
    signal chosen(int index)
    // The shell's window, which takes what the pointer does.
    property QtObject controller: null
    onHovered: (index) => { if (controller) controller.hovered(index, level); }
    onChosen: (index) => { if (controller) controller.chosen(index, level); }

    // Where a row starts, from the menu's top edge: a submenu opens level with its row.
    function rowTop(index) {
        const entry = rowRepeater.itemAt(index);
        return entry ? column.y + entry.y : 0;
    }
    readonly property real naturalWidth: {
        let widest = 0;
        for (let i = 0; i < rowRepeater.count; ++i) {
            const entry = rowRepeater.itemAt(i);
            if (entry) widest = Math.max(widest, entry.naturalWidth);
        }
        return widest;
    }

    width: menuWidth > 0 ? menuWidth : Math.max(12 * Zorvel.grid, naturalWidth)
    implicitHeight: column.implicitHeight + 2 * inset
    radius: Zorvel.cardRadius
    color: Zorvel.card
    border.color: Zorvel.cardLine

    function inkColor(ink) {
        if (ink === "selected") return Zorvel.inkOnHoney;
        if (ink === "label") return Zorvel.ink;
        if (ink === "tertiary") return Zorvel.alpha(Zorvel.ink, 0.35);
        return Zorvel.token(ink);
    }

    Column {
        id: column
        y: menu.inset
        width: parent.width
        // A count for a model, so that new rows of the same menu (a highlight, the Option key) update the
        // drawn rows in place: rebuilt rows would lose a click whose press came before the rebuild.
        Repeater {
            id: rowRepeater
            model: menu.rows.length
            Item {
                id: entry
                required property int index
                readonly property var modelData: menu.rows[index] || ({})
                readonly property bool shown: modelData.shown === true
                readonly property bool lit: modelData.highlighted === true
                readonly property bool plain: modelData.kind === "plain"
                // A plain row's own width: its check-mark column, title and margins, a little more on the right.
                readonly property real naturalWidth: plain ? 3 * menu.textInset + menu.iconSlot + titleText.implicitWidth : 0
                width: column.width
                visible: shown
                height: !shown ? 0 : modelData.kind === "separator" ? 3 * Zorvel.grid
                        : modelData.kind === "header" ? 9 * Zorvel.grid
                        : modelData.subtitle ? 10 * Zorvel.grid : Math.max(menu.capHeight + Zorvel.grid, 6 * Zorvel.grid)

                Accessible.role: modelData.kind === "row" || modelData.kind === "plain" ? Accessible.MenuItem
                                                                                        : Accessible.Separator
                Accessible.name: modelData.accessibleName || modelData.title || ""

                Rectangle {
                    visible: entry.modelData.kind === "separator"
                    anchors.centerIn: parent
                    width: parent.width - 2 * menu.textInset
                    height: 1
                    color: Zorvel.line
                }
                ZorvelMenuHeader {
                    visible: entry.modelData.kind === "header"
                    anchors.fill: parent
                    status: menu.header
                    capsTrailing: menu.capsTrailing
                }
                Rectangle {
                    visible: entry.lit
                    anchors.fill: parent
                    anchors.leftMargin: menu.inset
                    anchors.rightMargin: menu.inset
                    radius: Zorvel.rowRadius
                    color: Zorvel.honey
                }
                Item {
                    visible: entry.modelData.kind === "row" || entry.modelData.kind === "plain"
                    anchors.fill: parent
                    anchors.leftMargin: menu.textInset
                    // Plain rows keep the slot for their check mark, so their titles line up.
                    readonly property bool hasIcon: entry.plain || !!entry.modelData.symbol || !!entry.modelData.image
                    // The icon slot: one symbol size for every row, centred on the title's line and set at the
                    // text's leading edge, as the header's title is, so the slot's rest is the gap to the title.
                    Item {
                        id: slot
                        width: menu.iconSlot
                        height: menu.iconSlot
                        anchors.verticalCenter: titleText.verticalCenter
                        SymbolIcon {
                            visible: !!entry.modelData.symbol || entry.modelData.checked === true
                            width: 4 * Zorvel.grid
                            height: parent.height
                            name: entry.modelData.symbol || (entry.modelData.checked === true ? "checkmark" : "")
                            size: 4 * Zorvel.grid
                            color: entry.lit ? Zorvel.inkOnHoney
                                   : entry.modelData.symbolColors && entry.modelData.symbolColors.length > 0
                                     ? Zorvel.token(entry.modelData.symbolColors[entry.modelData.symbolColors.length > 1 ? 1 : 0])
                                     : menu.inkColor(entry.modelData.ink || "label")
                        }
                        Image {
                            visible: !entry.modelData.symbol && !!entry.modelData.image
                            anchors.verticalCenter: parent.verticalCenter
                            width: 4 * Zorvel.grid
                            height: width
                            fillMode: Image.PreserveAspectFit
                            source: (entry.lit ? entry.modelData.imageLit : entry.modelData.image) || ""
                            Accessible.ignored: true
                        }
                    }
                    Text {
                        id: titleText
                        x: parent.hasIcon ? menu.iconSlot : 0
                        y: entry.modelData.subtitle ? Zorvel.grid : (parent.height - height) / 2
                        text: entry.modelData.title || ""
                        font.family: Zorvel.sans
                        font.pixelSize: Zorvel.bodySize
                        font.weight: entry.modelData.bold === true ? Font.Bold : Font.Normal
                        color: menu.inkColor(entry.modelData.ink || "label")
                    }
                    Text {
                        visible: !!entry.modelData.subtitle
                        x: titleText.x
                        anchors.top: titleText.bottom
                        text: entry.modelData.subtitle || ""
                        font.family: Zorvel.sans
                        font.pixelSize: Zorvel.noteSize
                        color: entry.lit ? Zorvel.inkOnHoney : Zorvel.ink2
                    }
                    KeyCaps {
                        visible: !!entry.modelData.keys
                        keys: entry.modelData.keys || []
                        x: menu.tabLocation - width
                        anchors.verticalCenter: titleText.verticalCenter
                        capHeight: menu.capHeight
                        cornerRadius: menu.capCornerRadius
                        highlighted: entry.lit
                        enabled: entry.modelData.enabled !== false
                    }
                    Text {
                        visible: !!entry.modelData.trailingText
                        x: menu.tabLocation - width
                        anchors.verticalCenter: titleText.verticalCenter
                        text: entry.modelData.trailingText || ""
                        font.family: Zorvel.mono
                        font.pixelSize: Zorvel.valueSize
                        color: entry.lit ? Zorvel.inkOnHoney : Zorvel.ink2
                    }
                    SymbolIcon {
                        visible: entry.modelData.hasSubmenu === true
                        anchors.right: parent.right
                        anchors.rightMargin: menu.textInset
                        anchors.verticalCenter: titleText.verticalCenter
                        name: "chevron.right"
                        size: 4 * Zorvel.grid
                        color: menu.inkColor(entry.modelData.ink || "label")
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: menu.hovered(entry.index)
                    // The highlight leaves with the pointer; the row it moves onto takes it again.
                    onExited: if (entry.lit) menu.hovered(-1)
                    onClicked: menu.chosen(entry.index)
                }
            }
        }
    }
}
