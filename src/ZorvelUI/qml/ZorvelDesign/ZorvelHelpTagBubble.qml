import QtQuick

// The look of a help tag: a short text on the card ground in a thin frame, at most 360 points wide.
Rectangle {
    property alias text: label.text

    implicitWidth: Math.min(label.implicitWidth, 360) + 16
    implicitHeight: label.implicitHeight + 10
    radius: 5
    color: Zorvel.card
    border.width: 1
    border.color: Zorvel.line2
    Text {
        id: label
        x: 8
        y: 5
        width: Math.min(implicitWidth, 360)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Zorvel.sans
        font.pixelSize: 11
        color: Zorvel.ink
    }
}
