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
    ZorvelHelpTagBubble {
        visible: tag.shown && !rest.running && tag.text !== ""
        x: Math.min(0, tag.width - width)
        y: tag.height + 6
        text: tag.text
    }
}
