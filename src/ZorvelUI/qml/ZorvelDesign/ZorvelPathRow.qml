import QtQuick
import ZorvelDesign

// A card row with a title, an optional note and a file or folder's path with a reveal button. Without a
// `reveal` function the button selects the path in the Finder.
Item {
    id: row
    property string title
    property string note
    property string path
    property var reveal: null
    width: parent ? parent.width : 640
    implicitHeight: column.implicitHeight + 22

    Column {
        id: column
        x: 16
        y: 11
        width: parent.width - 32
        spacing: 6
        Text {
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            font.family: Zorvel.sans
            font.pixelSize: Zorvel.bodySize
            font.weight: Font.Medium
            color: Zorvel.ink
            wrapMode: Text.WordWrap
        }
        ZorvelKeysText {
            visible: row.note !== ""
            width: parent.width
            text: row.note
            size: Zorvel.noteSize
        }
        ZorvelPathLine {
            width: parent.width
            path: row.path
            reveal: row.reveal
        }
    }
}
