import QtQuick
import QtQuick.Templates as T
import ZorvelDesign

// A popup chooser: `options` is a list of {value, label, icon (an image url, optional)}; it shows the option
// whose value equals `selection`, or `placeholder` when none does. `extraLabel` adds one more entry below a
// divider that sends `extraChosen` instead of choosing. Space, Return and a click open the list; Up and Down
// change the choice while it is closed, and move through the open list, where Space or Return takes the
// highlighted entry and Escape closes it.
FocusScope {
    id: picker
    property string title
    property var options: []
    property var selection
    property string placeholder: "Choose…"
    property string extraLabel
    signal activated(var value)
    signal extraChosen()
    readonly property int selectedIndex: {
        for (let i = 0; i < options.length; ++i)
            if (options[i].value === selection) return i;
        return -1;
    }
    readonly property var current: selectedIndex >= 0 ? options[selectedIndex] : null

    implicitWidth: 220
    implicitHeight: 28
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.ComboBox
    Accessible.name: title
    Accessible.description: current ? current.label : placeholder

    function choose(index) {
        if (index < 0 || index >= options.length || index === selectedIndex)
            return;
        selection = options[index].value;
        activated(selection);
    }
    function open() {
        if (!enabled)
            return;
        list.highlighted = Math.max(0, selectedIndex);
        list.open();
    }
    Keys.onShortcutOverride: event => event.accepted = enabled && Zorvel.takesReturn(event)
    Keys.onSpacePressed: open()
    Keys.onReturnPressed: open()
    Keys.onEnterPressed: open()
    Keys.onUpPressed: choose(Math.max(0, selectedIndex - 1))
    Keys.onDownPressed: choose(Math.min(options.length - 1, selectedIndex + 1))

    Rectangle {
        id: well
        anchors.fill: parent
        radius: 7
        color: Zorvel.card
        border.width: 1
        border.color: Zorvel.buttonLine
        ZorvelFocusRing {
            controlRadius: 7
            visible: picker.activeFocus
        }
        Image {
            id: icon
            visible: !!picker.current && !!picker.current.icon
            source: picker.current && picker.current.icon ? picker.current.icon : ""
            x: 8
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.PreserveAspectFit
        }
        Text {
            x: icon.visible ? 30 : 10
            width: parent.width - x - 28
            anchors.verticalCenter: parent.verticalCenter
            text: picker.current ? picker.current.label : picker.placeholder
            textFormat: Text.PlainText
            font.family: Zorvel.sans
            font.pixelSize: 13
            color: picker.current ? Zorvel.ink : Zorvel.ink2
            elide: Text.ElideRight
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
            enabled: picker.enabled
            onClicked: {
                picker.forceActiveFocus(Qt.MouseFocusReason);
                picker.open();
            }
        }
    }

    T.Popup {
        id: list
        // The entry the keyboard or the pointer is on; the extra entry comes after the options.
        property int highlighted: 0
        readonly property int entries: picker.options.length + (picker.extraLabel !== "" ? 1 : 0)
        y: picker.height + 4
        width: Math.max(picker.width, 180)
        padding: 5
        focus: true
        // Escape is the list's own key (below), so a cancel button of the window does not compete for it.
        closePolicy: T.Popup.CloseOnPressOutside
        onClosed: picker.forceActiveFocus()

        function take(index) {
            close();
            if (index < picker.options.length)
                picker.choose(index);
            else
                picker.extraChosen();
        }
        background: Rectangle {
            radius: 10
            color: Zorvel.card
            border.width: 1
            border.color: Zorvel.cardLine
        }
        contentItem: Column {
            focus: true
            Keys.onShortcutOverride: event => event.accepted = Zorvel.isReturn(event.key) || event.key === Qt.Key_Escape
            Keys.onEscapePressed: list.close()
            Keys.onUpPressed: list.highlighted = Math.max(0, list.highlighted - 1)
            Keys.onDownPressed: list.highlighted = Math.min(list.entries - 1, list.highlighted + 1)
            Keys.onSpacePressed: list.take(list.highlighted)
            Keys.onReturnPressed: list.take(list.highlighted)
            Keys.onEnterPressed: list.take(list.highlighted)
            Repeater {
                model: picker.options
                Rectangle {
                    id: entry
                    required property var modelData
                    required property int index
                    width: list.availableWidth
                    readonly property bool highlighted: index === list.highlighted
                    height: 26
                    radius: 6
                    color: highlighted ? Zorvel.honey : "transparent"
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: modelData.label
                    Accessible.checked: index === picker.selectedIndex
                    SymbolIcon {
                        x: 6
                        width: 14
                        visible: entry.index === picker.selectedIndex
                        anchors.verticalCenter: parent.verticalCenter
                        name: "checkmark"
                        size: 12
                        color: entry.highlighted ? Zorvel.inkOnHoney : Zorvel.ink
                    }
                    Image {
                        id: entryIcon
                        visible: !!entry.modelData.icon
                        source: entry.modelData.icon ? entry.modelData.icon : ""
                        x: 24
                        width: 16
                        height: 16
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                    }
                    Text {
                        x: entryIcon.visible ? 46 : 24
                        width: parent.width - x - 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.label
                        textFormat: Text.PlainText
                        font.family: Zorvel.sans
                        font.pixelSize: 13
                        color: entry.highlighted ? Zorvel.inkOnHoney : Zorvel.ink
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: list.highlighted = entry.index
                        onClicked: list.take(entry.index)
                    }
                }
            }
            Rectangle {
                visible: picker.extraLabel !== ""
                width: list.availableWidth
                height: 9
                color: "transparent"
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 12
                    height: 1
                    color: Zorvel.line
                }
            }
            Rectangle {
                id: extra
                readonly property bool highlighted: list.highlighted === picker.options.length
                visible: picker.extraLabel !== ""
                width: list.availableWidth
                height: 26
                radius: 6
                color: highlighted ? Zorvel.honey : "transparent"
                Accessible.role: Accessible.MenuItem
                Accessible.name: picker.extraLabel
                Text {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: picker.extraLabel
                    font.family: Zorvel.sans
                    font.pixelSize: 13
                    color: extra.highlighted ? Zorvel.inkOnHoney : Zorvel.ink
                }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: list.highlighted = picker.options.length
                    onClicked: list.take(picker.options.length)
                }
            }
        }
    }
}
