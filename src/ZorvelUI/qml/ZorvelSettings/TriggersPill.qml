import QtQuick
import ZorvelDesign

// One reading of the Right Now card: a symbol and a text, as typed by whoever named it.
Row {
    id: pill
    property string text
    property string symbol
    spacing: 5
    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: pill.symbol
        size: 11
        color: Zorvel.ink2
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: pill.text
        textFormat: Text.PlainText
        font.family: Zorvel.mono
        font.pixelSize: 11
        color: Zorvel.ink2
    }
}
