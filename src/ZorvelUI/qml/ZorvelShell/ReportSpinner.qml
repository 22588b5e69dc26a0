import QtQuick
import ZorvelDesign

// A small turning ring beside "Sending…".
Item {
    id: spinner
    width: 12
    height: 12
    Accessible.ignored: true
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: Zorvel.alpha(Zorvel.ink, 0.35)
    }
    Rectangle {
        width: 4
        height: 4
        radius: 2
        x: 4
        y: 0
        color: Zorvel.ink
    }
    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: spinner.visible
    }
}
