import QtQuick
import ZorvelDesign

// The honey ring a control wears while it has the keyboard's focus. Put it inside the control; it draws
// just outside the control's edge.
Rectangle {
    property real controlRadius: Zorvel.buttonRadius
    anchors.fill: parent
    anchors.margins: -3
    radius: controlRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Zorvel.alpha(Zorvel.honey, 0.85)
    Accessible.ignored: true
}
