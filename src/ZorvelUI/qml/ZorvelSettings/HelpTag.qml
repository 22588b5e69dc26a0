import QtQuick
import QtQuick.Templates as T
import ZorvelDesign

// A help tag: a short text that shows after the pointer rests on its parent for a moment (the full text of
// an elided name, what a symbol button does, why an item cannot be moved). Put it inside the hovered item;
// set `shown` from its hover. It stands below its parent over everything else in the window, as a Mac's
// does, never cut by a scrolling area around it, and kept inside the window.
Item {
    id: tag
    property string text
    property bool shown: false
    // How long the pointer rests before the tag shows, in milliseconds.
    property int delay: 600
    anchors.fill: parent
    // Nothing of its own is drawn where it stands: the tag is a popup over the window.
    visible: false

    // Whether the pointer has rested since it came.
    property bool rested: false
    onShownChanged: rested = false
    Timer {
        interval: tag.delay
        running: tag.shown && tag.text !== ""
        onTriggered: tag.rested = true
    }
    T.Popup {
        implicitWidth: implicitContentWidth
        implicitHeight: implicitContentHeight
        x: 0
        y: tag.height + 6
        margins: 4
        padding: 0
        closePolicy: T.Popup.NoAutoClose
        visible: tag.shown && tag.rested && tag.text !== ""
        contentItem: ZorvelHelpTagBubble { text: tag.text }
    }
}
