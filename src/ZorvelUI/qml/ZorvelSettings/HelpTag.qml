import QtQuick
import ZorvelDesign

// A help tag: a short text that shows after the pointer rests on its parent for a moment (the full text of
// an elided name, what a symbol button does). Put it inside the hovered item; set `shown` from its hover.
Item {
    id: tag
    property string text
    property bool shown: false
    anchors.fill: parent
    z: 100

    Timer {
        id: rest
        interval: 600
        running: tag.shown && tag.text !== ""
    }
    Rectangle {
        visible: tag.shown && !rest.running && tag.text !== ""
        x: Math.min(0, tag.width - width)
        y: tag.height + 6
        width: Math.min(label.implicitWidth, 360) + 16
        height: label.implicitHeight + 10
        radius: 5
        color: Zorvel.card
        border.width: 1
        border.color: Zorvel.line2
        Text {
            id: label
            x: 8
            y: 5
            width: Math.min(implicitWidth, 360)
            text: tag.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Zorvel.sans
            font.pixelSize: 11
            color: Zorvel.ink
        }
    }
}
