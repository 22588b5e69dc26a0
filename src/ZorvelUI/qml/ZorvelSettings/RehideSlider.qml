import QtQuick
import ZorvelDesign

// A slider from `from` to `to` in steps of `stepSize` (0: continuous, the keys then move a hundredth): drag or
// click the track, or Left and Right (Home and End for its ends). `grabbed` says the person took hold of it;
// `moved` sends each new value; `value` follows the setting; `readout` is what it says it stands at.
FocusScope {
    id: slider
    property string name
    property real from: 0
    property real to: 30
    property real value: 0
    property real stepSize: 1
    property string readout: Math.round(value) + ""
    signal grabbed()
    signal moved(real seconds)
    readonly property real fraction: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0

    width: Zorvel.rowSliderWidth
    height: 20
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Slider
    Accessible.name: name
    Accessible.description: readout

    readonly property real keyStep: stepSize > 0 ? stepSize : (to - from) / 100
    function step(to) {
        const held = Math.max(slider.from, Math.min(slider.to, to));
        const next = slider.stepSize > 0 ? slider.from + Math.round((held - slider.from) / slider.stepSize) * slider.stepSize : held;
        if (next !== slider.value) slider.moved(next);
    }
    Keys.onLeftPressed: step(value - keyStep)
    Keys.onRightPressed: step(value + keyStep)
    Keys.onDownPressed: step(value - keyStep)
    Keys.onUpPressed: step(value + keyStep)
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
            visible: slider.KeyboardFocus.shown
        }
    }
    MouseArea {
        anchors.fill: parent
        function follow(mouse) {
            slider.step(slider.from + (slider.to - slider.from) * (mouse.x - track.x) / track.width);
        }
        onPressed: mouse => {
            slider.forceActiveFocus(Qt.MouseFocusReason);
            slider.grabbed();
            follow(mouse);
        }
        onPositionChanged: mouse => { if (pressed) follow(mouse); }
    }
}
