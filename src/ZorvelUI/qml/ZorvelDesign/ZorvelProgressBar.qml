import QtQuick
import ZorvelDesign

// A progress bar: honey on the switch-off track, filled to `fraction` (0 to 1), or, with no fraction, a segment
// that crosses the track from left to right every 1.4 s.
Item {
    id: bar
    // A number from 0 to 1, or undefined for a moving bar.
    property var fraction: undefined
    readonly property bool determinate: typeof fraction === "number"

    implicitHeight: 10
    implicitWidth: 200
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Progress"
    Accessible.description: determinate ? Math.trunc(fraction * 100) + " percent" : "Working"

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: Zorvel.switchOff
        clip: true

        Rectangle {
            // Nothing done shows an empty track; any progress at least a round dot.
            visible: bar.determinate && bar.fraction > 0
            height: parent.height
            radius: height / 2
            width: bar.determinate ? Math.max(Math.min(bar.fraction, 1) * bar.width, 10) : 0
            color: Zorvel.honey
            Behavior on width {
                NumberAnimation { duration: 150; easing.type: Easing.Linear }
            }
        }
        Rectangle {
            id: segment
            visible: !bar.determinate
            height: parent.height
            radius: height / 2
            width: 0.28 * bar.width
            color: Zorvel.honey
            NumberAnimation on x {
                running: !bar.determinate && bar.visible
                loops: Animation.Infinite
                from: -segment.width
                to: bar.width
                duration: 1400
            }
        }
    }
    // The outline over the fill, so the fill's ends sit inside it.
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Zorvel.buttonLine
    }
}
