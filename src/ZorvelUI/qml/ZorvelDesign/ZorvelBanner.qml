import QtQuick
import ZorvelDesign

// A banner above a pane's cards: a symbol, a title, and content (a sentence, a button) under the title.
Rectangle {
    id: banner
    property string symbol
    property string title
    default property alias content: body.data
    width: parent ? parent.width : 640
    implicitHeight: column.implicitHeight + 28
    radius: Zorvel.cardRadius
    color: Zorvel.alpha(Zorvel.honey, Zorvel.dark ? 0.12 : 0.10)
    border.width: 1
    border.color: Zorvel.alpha(Zorvel.honey, 0.55)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title

    SymbolIcon {
        x: 16
        y: 14
        width: 20
        size: 18
        name: banner.symbol
        color: Zorvel.honeyInk
    }
    Column {
        id: column
        x: 46
        y: 14
        width: parent.width - 62
        spacing: 8
        Text {
            width: parent.width
            text: banner.title
            textFormat: Text.PlainText
            font.family: Zorvel.sans
            font.pixelSize: Zorvel.bodySize
            font.weight: Font.DemiBold
            color: Zorvel.ink
            wrapMode: Text.WordWrap
        }
        Column {
            id: body
            width: parent.width
            spacing: 8
        }
    }
}
