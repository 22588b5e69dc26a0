import QtQuick
import ZorvelDesign

// The head of every report screen: the kicker, the screen's title and a heavy rule under it.
Column {
    property alias title: titleText.text
    width: parent ? parent.width : 0
    spacing: 4

    ZorvelKicker {
        width: parent.width
        text: "Report a Problem"
    }
    Text {
        id: titleText
        objectName: "reportTitle"
        width: parent.width
        textFormat: Text.PlainText
        font.family: Zorvel.serif
        font.pixelSize: 24
        font.weight: Font.DemiBold
        color: Zorvel.ink
        wrapMode: Text.Wrap
    }
    Item {
        width: parent.width
        height: 10
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: Zorvel.alpha(Zorvel.ink, 0.8)
        }
    }
}
