import QtQuick
import QtQuick.Templates as T
import ZorvelDesign

// The design system's switch. It draws no label of its own: `label` is what a screen reader says, and the
// row beside it shows the title. Space and Return flip it.
T.Switch {
    id: control
    property string label
    implicitWidth: 34
    implicitHeight: 20
    padding: 0
    // Tab reaches it; a click does not take the keyboard, as with the buttons.
    focusPolicy: Qt.TabFocus
    Accessible.name: label
    Keys.onShortcutOverride: event => event.accepted = enabled && Zorvel.takesReturn(event)
    Keys.onReturnPressed: flip()
    Keys.onEnterPressed: flip()

    function flip() {
        if (!enabled)
            return;
        toggle();
        toggled();
    }

    indicator: Rectangle {
        width: control.width
        height: control.height
        radius: height / 2
        color: control.checked ? Zorvel.honey : Zorvel.switchOff
        border.width: 1
        border.color: control.checked ? Zorvel.alpha(Zorvel.honeyInk, 0.35) : Zorvel.alpha(Zorvel.buttonLine, 0.45)
        opacity: control.enabled ? 1 : 0.45
        Behavior on color {
            ColorAnimation { duration: 120 }
        }
        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            color: "#FFFCF6"
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.12)
            Behavior on x {
                NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
            }
        }
        ZorvelFocusRing {
            controlRadius: parent.radius
            visible: control.visualFocus
        }
    }
    contentItem: Item {}
}
