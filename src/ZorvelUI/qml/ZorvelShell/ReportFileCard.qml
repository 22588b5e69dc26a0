import QtQuick
import ZorvelDesign

// A card of the report's outcome: its sentences, then, when there is a file, the file's path line.
ZorvelCard {
    id: card
    property string lead
    property string message
    property string file
    // Between its sentences and the path line.
    property real lineSpacing: 6
    signal showFile()

    Column {
        width: parent.width
        padding: 16
        spacing: card.lineSpacing
        Text {
            objectName: "reportLead"
            visible: card.lead !== ""
            width: parent.width - 32
            text: card.lead
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Zorvel.sans
            font.pixelSize: 12
            color: Zorvel.ink2
        }
        Text {
            objectName: "reportMessage"
            width: parent.width - 32
            text: card.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Zorvel.sans
            font.pixelSize: Zorvel.bodySize
            color: Zorvel.ink
        }
        Item {
            visible: card.file !== ""
            width: parent.width - 32
            height: pathLine.implicitHeight + (card.lineSpacing < 9 ? 3 : 0)
            ZorvelPathLine {
                id: pathLine
                objectName: "reportPathLine"
                anchors.bottom: parent.bottom
                width: parent.width
                path: card.file
                buttonWidth: 120
                reveal: () => card.showFile()
            }
        }
    }
}
