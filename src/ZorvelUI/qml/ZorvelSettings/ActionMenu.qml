import QtQuick
import ZorvelDesign

// A borderless symbol button that opens a menu of actions under itself, or at the pointer as a context menu
// (`openAt`). `items` is a list of {title, action, destructive, checked, enabled}, {heading: true, title} (a
// line of text) or {divider: true}; choosing an entry sends `triggered(action)`; a disabled entry, a heading
// and a divider take no choice. Up and Down move through the entries that can be chosen, Return chooses,
// Escape closes.
FocusScope {
    id: menu
    property string symbol: "ellipsis.circle"
    property string label
    property string help
    property var items: []
    signal triggered(string action)
    readonly property bool opened: popup.opened

    width: 24
    height: 24
    activeFocusOnTab: true
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: label
    Accessible.onPressAction: open()
    // Return is the window's default button's unless the keyboard brought the focus here: a click gives no claim on it.
    Keys.onShortcutOverride: event => event.accepted = KeyboardFocus.shown && Zorvel.isReturn(event.key)
    Keys.onSpacePressed: open()
    Keys.onReturnPressed: open()

    function open() {
        popup.current = -1;
        popup.openBelow();
    }
    // `place` in the menu's coordinates.
    function openAt(place) {
        popup.current = -1;
        popup.openAt(place);
    }
    function choosable(item) {
        return !!item && !item.divider && !item.heading && item.enabled !== false;
    }
    function choose(index) {
        const item = items[index];
        if (!choosable(item)) return;
        popup.close();
        menu.triggered(item.action);
    }

    SymbolIcon {
        anchors.centerIn: parent
        name: menu.symbol
        size: 13
        color: Zorvel.ink2
    }
    ZorvelFocusRing {
        controlRadius: 12
        visible: menu.KeyboardFocus.shown && !popup.opened
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: menu.open()
    }
    HelpTag {
        shown: mouse.containsMouse && !popup.opened
        text: menu.help
    }

    ZorvelMenuCard {
        id: popup
        objectName: "menuCard"
        property int current: -1
        function move(by) {
            const count = menu.items.length;
            let next = current;
            for (let i = 0; i < count; ++i) {
                next = (next + by + count) % count;
                if (menu.choosable(menu.items[next])) {
                    current = next;
                    return;
                }
            }
        }
        contentItem: FocusScope {
            implicitWidth: {
                let widest = 120;
                for (const item of menu.items)
                    if (!item.divider) widest = Math.max(widest, popup.entryWidth(item.title || "", false));
                return widest;
            }
            implicitHeight: entries.implicitHeight
            focus: true
            Keys.onUpPressed: popup.move(-1)
            Keys.onDownPressed: popup.move(1)
            Keys.onShortcutOverride: event => event.accepted = Zorvel.isReturn(event.key)
            Keys.onReturnPressed: menu.choose(popup.current)
            Keys.onEnterPressed: menu.choose(popup.current)
            Column {
                id: entries
                width: parent.width
                Repeater {
                    model: menu.items
                    Loader {
                        id: row
                        required property var modelData
                        required property int index
                        width: entries.width
                        sourceComponent: modelData.divider ? divider : modelData.heading ? heading : entry
                        Component {
                            id: divider
                            ZorvelMenuDivider {}
                        }
                        Component {
                            id: heading
                            Text {
                                leftPadding: 24
                                rightPadding: 10
                                height: 24
                                verticalAlignment: Text.AlignVCenter
                                text: row.modelData.title || ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.family: Zorvel.sans
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: Zorvel.ink2
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                        Component {
                            id: entry
                            ZorvelMenuEntry {
                                title: row.modelData.title || ""
                                checked: row.modelData.checked === true
                                destructive: row.modelData.destructive === true
                                enabled: row.modelData.enabled !== false
                                highlighted: popup.current === row.index
                                onHovered: popup.current = row.index
                                onChosen: menu.choose(row.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
