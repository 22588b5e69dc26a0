import QtQuick
import ZorvelDesign

// A slider of whole steps from `from` to `to`: drag or click the track, or Left and Right (Home and End for
// its ends). `moved` sends each new step; `value` follows the setting.
FocusScope {
    id: slider
    property string name
    property real from: 0
    property real to: 30
    property real value: 0
    signal moved(real seconds)
    readonly property real fraction: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0

    width: Zorvel.rowSliderWidth
    height: 20
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Slider
    Accessible.name: name
    Accessible.description: Math.round(value) + ""

    function step(to) {
        const next = Math.max(slider.from, Math.min(slider.to, Math.round(to)));
        if (next !== Math.round(slider.value)) slider.moved(next);
    }
    Keys.onLeftPressed: step(value - 1)
    Keys.onRightPressed: step(value + 1)
    Keys.onDownPressed: step(value - 1)
    Keys.onUpPressed: step(value + 1)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home) { step(from); event.accepted = true; }
        else if (event.key === Qt.Key_End) { step(to); event.accepted = true; }
    }

    Rectangle {
        id: track
        x: knob.width / 2
        width: parent.width - knob.width
        height: 4
        radius: 2
        anchors.verticalCenter: parent.verticalCenter
        color: Zorvel.switchOff
        Rectangle {
            width: parent.width * slider.fraction
            height: parent.height
            radius: 2
            color: Zorvel.honey
        }
    }
    Rectangle {
        id: knob
        width: 16
        height: 16
        radius: 8
        anchors.verticalCenter: parent.verticalCenter
        x: track.width * slider.fraction
        color: Zorvel.card
        border.width: 1
        border.color: Zorvel.buttonLine
        ZorvelFocusRing {
            controlRadius: 8
            visible: slider.activeFocus
        }
    }
    MouseArea {
        anchors.fill: parent
        function follow(mouse) {
            slider.step(slider.from + (slider.to - slider.from) * (mouse.x - track.x) / track.width);
        }
        onPressed: mouse => {
            slider.forceActiveFocus(Qt.MouseFocusReason);
            follow(mouse);
        }
        onPositionChanged: mouse => { if (pressed) follow(mouse); }
    }
}
