import QtQuick
import ZorvelDesign

// A colour well: a swatch of `color` that opens a card to pick another under it: a field of saturation
// (across) and brightness (up), a strip of hues and a row of ready colours. Every change sends
// `picked(color)` at once, so what the colour tints follows the pointer; while the card is open it keeps its
// own hue, so a drag through grey and back does not lose it. Escape, Return or a click outside closes the
// card. In the field the arrows move saturation and brightness; Tab goes on to the hue strip, where Left and
// Right move the hue.
FocusScope {
    id: well
    property string name
    property color color: "black"
    signal picked(color choice)
    readonly property bool opened: card.opened
    // The card's hue, saturation and brightness, each 0...1.
    property real hue: 0
    property real saturation: 0
    property real brightness: 0

    implicitWidth: 44
    implicitHeight: 22
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: open()
    // Return is the window's default button's unless the keyboard brought the focus here: a click gives no claim on it.
    Keys.onShortcutOverride: event => event.accepted = KeyboardFocus.shown && Zorvel.isReturn(event.key)
    Keys.onSpacePressed: open()
    Keys.onReturnPressed: open()

    function open() {
        hue = Math.max(0, color.hsvHue);
        saturation = color.hsvSaturation;
        brightness = color.hsvValue;
        card.openBelow();
        field.forceActiveFocus(card.returnReason);
    }
    function unit(value) {
        return Math.max(0, Math.min(1, value));
    }
    function pick(h, s, v) {
        hue = unit(h);
        saturation = unit(s);
        brightness = unit(v);
        well.picked(Qt.hsva(hue, saturation, brightness, 1));
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: well.color
        border.width: 1
        border.color: Zorvel.buttonLine
        ZorvelFocusRing {
            controlRadius: 6
            visible: well.KeyboardFocus.shown
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                well.forceActiveFocus(Qt.MouseFocusReason);
                well.open();
            }
        }
    }

    ZorvelMenuCard {
        id: card
        objectName: "colorCard"
        padding: 12
        contentItem: Column {
            spacing: 10
            Keys.onShortcutOverride: event => event.accepted = Zorvel.isReturn(event.key) || event.key === Qt.Key_Escape
            Keys.onEscapePressed: card.close()
            Keys.onReturnPressed: card.close()
            Keys.onEnterPressed: card.close()

            Item {
                id: field
                objectName: "colorField"
                width: 216
                height: 136
                activeFocusOnTab: true
                Accessible.role: Accessible.ColorChooser
                Accessible.name: well.name + " saturation and brightness"
                Keys.onLeftPressed: well.pick(well.hue, well.saturation - 0.02, well.brightness)
                Keys.onRightPressed: well.pick(well.hue, well.saturation + 0.02, well.brightness)
                Keys.onUpPressed: well.pick(well.hue, well.saturation, well.brightness + 0.02)
                Keys.onDownPressed: well.pick(well.hue, well.saturation, well.brightness - 0.02)
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: Qt.hsva(well.hue, 1, 1, 1)
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "white" }
                            GradientStop { position: 1; color: "transparent" }
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        border.width: 1
                        border.color: Zorvel.alpha(Zorvel.ink, 0.15)
                        gradient: Gradient {
                            GradientStop { position: 0; color: "transparent" }
                            GradientStop { position: 1; color: "black" }
                        }
                    }
                }
                Rectangle {
                    x: well.saturation * field.width - width / 2
                    y: (1 - well.brightness) * field.height - height / 2
                    width: 12
                    height: 12
                    radius: 6
                    color: "transparent"
                    border.width: 2
                    border.color: well.brightness > 0.55 && well.saturation < 0.45 ? "#1F1911" : "white"
                }
                ZorvelFocusRing {
                    controlRadius: 6
                    visible: field.KeyboardFocus.shown
                }
                MouseArea {
                    anchors.fill: parent
                    preventStealing: true
                    function take(mouse) {
                        field.forceActiveFocus(Qt.MouseFocusReason);
                        well.pick(well.hue, mouse.x / field.width, 1 - mouse.y / field.height);
                    }
                    onPressed: mouse => take(mouse)
                    onPositionChanged: mouse => { if (pressed) take(mouse); }
                }
            }

            Item {
                id: hues
                objectName: "hueStrip"
                width: field.width
                height: 14
                activeFocusOnTab: true
                Accessible.role: Accessible.Slider
                Accessible.name: well.name + " hue"
                Keys.onLeftPressed: well.pick(well.hue - 1 / 72, well.saturation, well.brightness)
                Keys.onRightPressed: well.pick(well.hue + 1 / 72, well.saturation, well.brightness)
                Rectangle {
                    anchors.fill: parent
                    radius: 7
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0 / 6; color: "#FF0000" }
                        GradientStop { position: 1 / 6; color: "#FFFF00" }
                        GradientStop { position: 2 / 6; color: "#00FF00" }
                        GradientStop { position: 3 / 6; color: "#00FFFF" }
                        GradientStop { position: 4 / 6; color: "#0000FF" }
                        GradientStop { position: 5 / 6; color: "#FF00FF" }
                        GradientStop { position: 6 / 6; color: "#FF0000" }
                    }
                }
                Rectangle {
                    x: well.hue * hues.width - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 18
                    radius: 3
                    color: Qt.hsva(well.hue, 1, 1, 1)
                    border.width: 2
                    border.color: "white"
                }
                ZorvelFocusRing {
                    controlRadius: 7
                    visible: hues.KeyboardFocus.shown
                }
                MouseArea {
                    anchors.fill: parent
                    preventStealing: true
                    function take(mouse) {
                        hues.forceActiveFocus(Qt.MouseFocusReason);
                        well.pick(mouse.x / hues.width, well.saturation, well.brightness);
                    }
                    onPressed: mouse => take(mouse)
                    onPositionChanged: mouse => { if (pressed) take(mouse); }
                }
            }

            Row {
                spacing: 8
                Repeater {
                    // Ready tints: the honey, its neighbours and the usual desk colours.
                    model: ["#3A6FD8", "#2F9E8F", "#5AA63E", "#E79A2B", "#D9573B", "#C2417A", "#7A55C7", "#4A4038"]
                    Rectangle {
                        required property string modelData
                        width: 20
                        height: 20
                        radius: 10
                        color: modelData
                        border.width: 1
                        border.color: Zorvel.alpha(Zorvel.ink, 0.2)
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                const ready = parent.color;
                                well.pick(Math.max(0, ready.hsvHue), ready.hsvSaturation, ready.hsvValue);
                            }
                        }
                    }
                }
            }
        }
    }
}
