import QtQuick
import ZorvelDesign

// A banner's body text: 12 points in the secondary ink, wrapped to the banner's width, never cut short.
Text {
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    font.family: Zorvel.sans
    font.pixelSize: 12
    color: Zorvel.ink2
}
