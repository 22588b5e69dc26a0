import QtQuick
import QtQuick.Templates as T
import ZorvelDesign

// A borderless symbol button that opens a menu of actions. `items` is a list of {title, action,
// destructive} or {divider: true}; choosing one sends `triggered(action)`. Up and Down move in the open
// menu, Return chooses, Escape closes.
FocusScope {
    id: menu
    property string symbol: "ellipsis.circle"
    property string label
    property string help
    property var items: []
    signal triggered(string action)

    width: 24
    height: 24
    activeFocusOnTab: true
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: label
    Accessible.onPressAction: open()
    Keys.onShortcutOverride: event => event.accepted = Zorvel.isReturn(event.key)
    Keys.onSpacePressed: open()
    Keys.onReturnPressed: open()

    function open() {
        popup.current = -1;
        popup.open();
    }
    function choose(index) {
        const item = items[index];
        if (!item || item.divider) return;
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
        visible: menu.activeFocus && !popup.opened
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

    T.Popup {
        id: popup
        property int current: -1
        x: menu.width - width
        y: menu.height + 4
        width: 240
        padding: 5
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        onClosed: menu.forceActiveFocus()
        function move(by) {
            let next = current;
            for (let i = 0; i < menu.items.length; ++i) {
                next = (next + by + menu.items.length) % menu.items.length;
                if (!menu.items[next].divider) break;
            }
            current = next;
        }
        contentItem: FocusScope {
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
                    Item {
                        id: entry
                        required property var modelData
                        required property int index
                        readonly property bool lit: !modelData.divider && (hover.containsMouse || popup.current === index)
                        width: popup.availableWidth
                        height: modelData.divider ? 9 : 26
                        Accessible.role: modelData.divider ? Accessible.Separator : Accessible.MenuItem
                        Accessible.name: modelData.title || ""
                        Accessible.onPressAction: menu.choose(index)
                        Rectangle {
                            visible: entry.modelData.divider === true
                            anchors.centerIn: parent
                            width: parent.width - 12
                            height: 1
                            color: Zorvel.line
                        }
                        Rectangle {
                            visible: !entry.modelData.divider
                            anchors.fill: parent
                            radius: 6
                            color: entry.lit ? Zorvel.honey : "transparent"
                            Text {
                                x: 10
                                width: parent.width - 20
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.modelData.title || ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.family: Zorvel.sans
                                font.pixelSize: 13
                                color: entry.lit ? Zorvel.inkOnHoney
                                                 : entry.modelData.destructive ? Zorvel.danger : Zorvel.ink
                            }
                        }
                        MouseArea {
                            id: hover
                            anchors.fill: parent
                            enabled: !entry.modelData.divider
                            hoverEnabled: true
                            onClicked: menu.choose(entry.index)
                        }
                    }
                }
            }
        }
        background: Rectangle {
            radius: 10
            color: Zorvel.card
            border.width: 1
            border.color: Zorvel.cardLine
        }
    }
}
