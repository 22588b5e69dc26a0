import QtQuick
import ZorvelDesign

// A row of the Updates card: a symbol (a filled one in honey), a title with an optional
// note, and its actions at the end, in a column 300 wide.
Item {
    id: row
    property string symbol
    property bool filled: false
    property string title
    property string note
    default property alias actions: actionRow.data

    width: parent ? parent.width : 640
    implicitHeight: Math.max(texts.implicitHeight, actionRow.implicitHeight) + 24

    SymbolIcon {
        id: mark
        x: 16
        width: 22
        anchors.verticalCenter: parent.verticalCenter
        name: row.symbol
        size: 17
        color: row.filled ? Zorvel.honey : Zorvel.honeyInk
    }
    Column {
        id: texts
        x: mark.x + mark.width + 12
        width: row.width - x - 12 - 300 - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: Zorvel.sans
            font.pixelSize: 13
            color: Zorvel.ink
        }
        Text {
            visible: row.note !== ""
            width: parent.width
            text: row.note
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: Zorvel.sans
            font.pixelSize: 11
            color: Zorvel.ink2
        }
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
