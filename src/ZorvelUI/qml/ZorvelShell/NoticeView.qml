import QtQuick
import ZorvelDesign

// A short notice below the menu bar: a honey warning mark, a title and a sentence, on the panels' material.
Item {
    id: notice
    property string title
    property string text
    readonly property real textWidth: 320

    implicitWidth: row.implicitWidth + 28
    implicitHeight: row.implicitHeight + 24
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title
    Accessible.description: text

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Zorvel.alpha(Zorvel.card, 0.96)
        border.width: 1
        border.color: Zorvel.cardLine
    }
    Row {
        id: row
        x: 14
        y: 12
        spacing: 10
        SymbolIcon {
            name: "exclamationmark.triangle.fill"
            size: 16
            color: Zorvel.honeyInk
        }
        Column {
            spacing: 3
            Text {
                width: Math.min(implicitWidth, notice.textWidth)
                text: notice.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Zorvel.sans
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Zorvel.ink
            }
            Text {
                width: notice.textWidth
                text: notice.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.15
                font.family: Zorvel.sans
                font.pixelSize: 12
                color: Zorvel.ink2
            }
        }
    }
}
