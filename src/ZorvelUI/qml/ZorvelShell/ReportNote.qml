import QtQuick
import ZorvelDesign

// A small note of the report window, wrapping across the screen.
Text {
    width: parent ? parent.width : 0
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: Zorvel.sans
    font.pixelSize: Zorvel.noteSize
    color: Zorvel.ink2
}
