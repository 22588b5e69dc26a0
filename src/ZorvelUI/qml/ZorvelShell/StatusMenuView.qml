import QtQuick
import ZorvelDesign

// The status menu: its header, custom rows and separators, drawn from the shell's rows. The shell decides
// every title, condition and highlight; this view only draws them and reports the pointer.
Rectangle {
    id: menu
    // { kind: "header" | "separator" | "row" | "plain", ... } as the shell composes them.
    property var rows: []
    property var header: ({ hotkey: "", caps: [] })
    property real capsTrailing: 18
    property real menuWidth: 280
    property real tabLocation: 0
    property real iconSlot: 21
    property real capHeight: 19
    property bool optionHeld: false
    signal hovered(int index)
    signal chosen(int index)
    // The shell's window, which takes what the pointer does.
    property QtObject controller: null
    onHovered: (index) => { if (controller) controller.hovered(index); }
    onChosen: (index) => { if (controller) controller.chosen(index); }

    width: menuWidth
    implicitHeight: column.implicitHeight + 10
    radius: 10
    color: Zorvel.card
    border.color: Zorvel.cardLine

    function inkColor(ink) {
        if (ink === "selected") return "white";
        if (ink === "label") return Zorvel.ink;
        if (ink === "tertiary") return Qt.rgba(Zorvel.ink.r, Zorvel.ink.g, Zorvel.ink.b, 0.35);
        return Zorvel.token(ink);
    }

    Column {
        id: column
        y: 5
        width: parent.width
        // A count for a model, so that new rows of the same menu (a highlight, the Option key) update the
        // drawn rows in place: rebuilt rows would lose a click whose press came before the rebuild.
        Repeater {
            model: menu.rows.length
            Item {
                id: entry
                required property int index
                readonly property var modelData: menu.rows[index] || ({})
                readonly property bool shown: !modelData.hidden
                                              && (modelData.alternate ? menu.optionHeld : !(modelData.hasAlternate && menu.optionHeld))
                width: column.width
                visible: shown
                height: !shown ? 0 : modelData.kind === "separator" ? 11 : modelData.kind === "header" ? headerView.implicitHeight
                        : modelData.subtitle ? 40 : Math.max(menu.capHeight + 6, 24)

                Rectangle {
                    visible: entry.modelData.kind === "separator"
                    anchors.centerIn: parent
                    width: parent.width - 20
                    height: 1
                    color: Zorvel.line
                }
                ZorvelMenuHeader {
                    id: headerView
                    visible: entry.modelData.kind === "header"
                    anchors.fill: parent
                    status: menu.header
                    capsTrailing: menu.capsTrailing
                }
                Rectangle {
                    id: highlight
                    visible: entry.modelData.highlighted === true
                    anchors.fill: parent
                    anchors.leftMargin: 5
                    anchors.rightMargin: 5
                    radius: 6
                    color: Zorvel.honey
                }
                Item {
                    visible: entry.modelData.kind === "row" || entry.modelData.kind === "plain"
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    SymbolIcon {
                        id: icon
                        visible: !!entry.modelData.symbol
                        name: entry.modelData.symbol || ""
                        width: menu.iconSlot
                        x: 0
                        anchors.verticalCenter: titleText.verticalCenter
                        size: 15
                        color: entry.modelData.highlighted ? "white"
                               : entry.modelData.symbolColors && entry.modelData.symbolColors.length > 0
                                 ? Zorvel.token(entry.modelData.symbolColors[entry.modelData.symbolColors.length > 1 ? 1 : 0])
                                 : Zorvel.ink
                    }
                    Text {
                        id: titleText
                        x: entry.modelData.symbol ? menu.iconSlot : 0
                        y: entry.modelData.subtitle ? 4 : (parent.height - height) / 2
                        text: entry.modelData.title || ""
                        font.family: Zorvel.sans
                        font.pixelSize: 13
                        font.bold: entry.modelData.bold === true
                        color: menu.inkColor(entry.modelData.ink || "label")
                    }
                    Text {
                        visible: !!entry.modelData.subtitle
                        x: titleText.x
                        anchors.top: titleText.bottom
                        text: entry.modelData.subtitle || ""
                        font.family: Zorvel.sans
                        font.pixelSize: 11
                        color: entry.modelData.highlighted ? "white" : Zorvel.ink2
                    }
                    KeyCaps {
                        visible: !!entry.modelData.keys
                        keys: entry.modelData.keys || []
                        x: menu.tabLocation - width
                        anchors.verticalCenter: titleText.verticalCenter
                        capHeight: menu.capHeight
                        highlighted: entry.modelData.highlighted === true
                        enabled: entry.modelData.enabled !== false
                    }
                    Text {
                        visible: !!entry.modelData.trailingText
                        x: menu.tabLocation - width
                        anchors.verticalCenter: titleText.verticalCenter
                        text: entry.modelData.trailingText || ""
                        font.family: Zorvel.mono
                        font.pixelSize: 12
                        color: entry.modelData.highlighted ? "white" : Zorvel.ink2
                    }
                    Text {
                        visible: entry.modelData.hasSubmenu === true
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: titleText.verticalCenter
                        text: "›"
                        font.pixelSize: 14
                        color: menu.inkColor(entry.modelData.ink || "label")
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: menu.hovered(entry.index)
                    onClicked: menu.chosen(entry.index)
                }
            }
        }
    }
}
