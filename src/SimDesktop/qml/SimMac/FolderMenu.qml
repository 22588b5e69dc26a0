import QtQuick
import QtQuick.Window
import ZorvelDesign

// The Mac's folder menu of a save or open panel: the folder shown, and in its list the folders it is in,
// then the favourites under their heading. `places` are {value, label, heading}; choosing one sends
// `chosen` with its value. Space, Return and a click open it. The list is a menu window of its own, as the
// Mac's menus are, so that it can run past the bottom of a short sheet. While it is open Up and Down move,
// Return takes the entry and Escape closes it; a click anywhere else in the panel, or the panel losing the
// keyboard to another window, closes it.
FocusScope {
    id: menu
    property string title: "Where"
    property var places: []
    property string current
    property string currentLabel
    readonly property bool isOpen: list.visible
    signal chosen(string value)

    implicitWidth: 280
    implicitHeight: 28
    activeFocusOnTab: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: title
    Accessible.description: currentLabel

    // The menu tracks the keys while it is open; then they go back where they were (the name field keeps
    // its selection), whichever of the two windows had the keyboard.
    property Item returnFocusTo: null
    function open() {
        const at = menu.mapToGlobal(0, menu.height + 4);
        list.x = Math.round(at.x);
        list.y = Math.round(at.y);
        list.highlighted = 0;
        returnFocusTo = Window.activeFocusItem;
        menu.forceActiveFocus();
        list.show();
    }
    function close() {
        if (!list.visible) return;
        list.hide();
        menu.Window.window.requestActivate();
        (returnFocusTo ? returnFocusTo : menu).forceActiveFocus();
        returnFocusTo = null;
    }
    function take(index) {
        close();
        if (index >= 0 && index < places.length) chosen(places[index].value);
    }
    // The open list's keys, from the button or from the list's window when a host gives that the keyboard.
    function listKey(event) {
        event.accepted = true;
        if (event.key === Qt.Key_Escape) close();
        else if (event.key === Qt.Key_Up) list.highlighted = Math.max(0, list.highlighted - 1);
        else if (event.key === Qt.Key_Down) list.highlighted = Math.min(places.length - 1, list.highlighted + 1);
        else if (event.key === Qt.Key_Space || Zorvel.isReturn(event.key)) take(list.highlighted);
        else event.accepted = false;
    }
    Keys.onShortcutOverride: event => event.accepted = Zorvel.takesReturn(event) || (isOpen && event.key === Qt.Key_Escape)
    Keys.onPressed: event => {
        if (isOpen) {
            listKey(event);
        } else if (event.key === Qt.Key_Space || Zorvel.isReturn(event.key)) {
            open();
            event.accepted = true;
        }
    }

    // While the list is open, a press anywhere else in the panel only closes it.
    MouseArea {
        parent: menu.Window.contentItem
        anchors.fill: parent
        z: 1e6
        visible: menu.isOpen
        acceptedButtons: Qt.AllButtons
        onPressed: menu.close()
    }
    Connections {
        target: menu.Window.window
        function onActiveChanged() { if (!menu.Window.window.active) list.hide(); }
    }

    Rectangle {
        objectName: "folderMenuButton"
        anchors.fill: parent
        radius: 7
        color: Zorvel.card
        border.width: 1
        border.color: Zorvel.buttonLine
        ZorvelFocusRing {
            controlRadius: 7
            visible: menu.activeFocus
        }
        SymbolIcon {
            id: folderIcon
            x: 9
            anchors.verticalCenter: parent.verticalCenter
            name: "folder"
            size: 15
            color: Zorvel.honeyInk
        }
        Text {
            x: folderIcon.x + folderIcon.width + 7
            width: parent.width - x - 28
            anchors.verticalCenter: parent.verticalCenter
            text: menu.currentLabel
            textFormat: Text.PlainText
            font.family: Zorvel.sans
            font.pixelSize: 13
            color: Zorvel.ink
            elide: Text.ElideMiddle
        }
        SymbolIcon {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.up.chevron.down"
            size: 13
            color: Zorvel.ink2
        }
        MouseArea {
            anchors.fill: parent
            onClicked: menu.open()
        }
    }

    Window {
        id: list
        objectName: "folderMenuList"
        property int highlighted: 0
        flags: Qt.Popup | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
        transientParent: menu.Window.window
        title: menu.title
        width: Math.max(menu.width, 200)
        height: column.implicitHeight + 10
        color: Zorvel.card

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Zorvel.card
            border.width: 1
            border.color: Zorvel.cardLine
        }
        Item {
            anchors.fill: parent
            focus: true
            Keys.onShortcutOverride: event => event.accepted = Zorvel.isReturn(event.key) || event.key === Qt.Key_Escape
            Keys.onPressed: event => menu.listKey(event)
        }
        Column {
            id: column
            x: 5
            y: 5
            width: parent.width - 10
            Repeater {
                model: menu.places
                Column {
                    id: place
                    required property var modelData
                    required property int index
                    readonly property bool highlighted: index === list.highlighted
                    width: column.width
                    // A section's heading, with a rule above it.
                    Item {
                        visible: place.modelData.heading !== ""
                        width: parent.width
                        height: 30
                        Rectangle {
                            x: 6
                            y: 4
                            width: parent.width - 12
                            height: 1
                            color: Zorvel.line
                        }
                        Text {
                            x: 10
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 3
                            text: place.modelData.heading
                            font.family: Zorvel.sans
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: Zorvel.ink2
                        }
                    }
                    Rectangle {
                        objectName: "place"
                        property string label: place.modelData.label
                        width: parent.width
                        height: 26
                        radius: 6
                        color: place.highlighted ? Zorvel.honey : "transparent"
                        Accessible.role: Accessible.MenuItem
                        Accessible.name: place.modelData.label
                        SymbolIcon {
                            id: placeIcon
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            name: "folder"
                            size: 14
                            color: place.highlighted ? Zorvel.inkOnHoney : Zorvel.honeyInk
                        }
                        Text {
                            x: placeIcon.x + placeIcon.width + 7
                            width: parent.width - x - 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: place.modelData.label
                            textFormat: Text.PlainText
                            font.family: Zorvel.sans
                            font.pixelSize: 13
                            color: place.highlighted ? Zorvel.inkOnHoney : Zorvel.ink
                            elide: Text.ElideRight
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: list.highlighted = place.index
                            onClicked: menu.take(place.index)
                        }
                    }
                }
            }
        }
    }
}
