import QtQuick
import QtQuick.Templates as T
import ZorvelDesign

// A popup chooser: `options` is a list of {value, label, icon (an image url, optional)}; it shows the option
// whose value equals `selection`, or `placeholder` when none does. `extraLabel` adds one more entry below a
// divider that sends `extraChosen` instead of choosing. Space, Return and a click open the list; Up and Down
// change the choice while it is closed, and move through the open list, where Space or Return takes the
// highlighted entry and Escape closes it. Only the keyboard's focus wears the ring, not a click's.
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
        list.openBelow();
    }
    // Return is the window's default button's unless the keyboard brought the focus here: a click gives no claim on it.
    Keys.onShortcutOverride: event => event.accepted = enabled && KeyboardFocus.shown && Zorvel.takesReturn(event)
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
            visible: picker.KeyboardFocus.shown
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

    ZorvelMenuCard {
        id: list
        objectName: "menuCard"
        // The entry the keyboard or the pointer is on; the extra entry comes after the options.
        property int highlighted: 0
        readonly property int entryCount: picker.options.length + (picker.extraLabel !== "" ? 1 : 0)
        minWidth: picker.width
        // Escape is the list's own key (below), so a cancel button of the window does not compete for it.
        closePolicy: T.Popup.CloseOnPressOutside

        function take(index) {
            close();
            if (index < picker.options.length)
                picker.choose(index);
            else
                picker.extraChosen();
        }
        onHighlightedChanged: {
            if (highlighted < picker.options.length) entries.positionViewAtIndex(highlighted, ListView.Contain);
            else entries.positionViewAtEnd();
        }
        // The entries scroll, their edges fading, when the room under the picker is short.
        contentItem: FocusScope {
            implicitWidth: {
                let widest = list.entryWidth(picker.extraLabel, false);
                for (const option of picker.options)
                    widest = Math.max(widest, list.entryWidth(option.label, !!option.icon));
                return widest;
            }
            implicitHeight: entries.contentHeight
            focus: true
            ListView {
                id: entries
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                focus: true
                model: picker.options
                Keys.onShortcutOverride: event => event.accepted = Zorvel.isReturn(event.key) || event.key === Qt.Key_Escape
                Keys.onEscapePressed: list.close()
                Keys.onUpPressed: list.highlighted = Math.max(0, list.highlighted - 1)
                Keys.onDownPressed: list.highlighted = Math.min(list.entryCount - 1, list.highlighted + 1)
                Keys.onSpacePressed: list.take(list.highlighted)
                Keys.onReturnPressed: list.take(list.highlighted)
                Keys.onEnterPressed: list.take(list.highlighted)
                delegate: ZorvelMenuEntry {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    title: modelData.label
                    icon: modelData.icon || ""
                    checked: index === picker.selectedIndex
                    highlighted: index === list.highlighted
                    onHovered: list.highlighted = index
                    onChosen: list.take(index)
                }
                footer: Column {
                    width: ListView.view.width
                    visible: picker.extraLabel !== ""
                    height: visible ? implicitHeight : 0
                    ZorvelMenuDivider { width: parent.width }
                    ZorvelMenuEntry {
                        width: parent.width
                        title: picker.extraLabel
                        highlighted: list.highlighted === picker.options.length
                        onHovered: list.highlighted = picker.options.length
                        onChosen: list.take(picker.options.length)
                    }
                }
            }
            ZorvelScrollFade {
                flickable: entries
                ground: Zorvel.card
            }
        }
    }
}
