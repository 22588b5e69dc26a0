import QtQuick
import ZorvelDesign

// An alert of the Mac's own, as its system windows ask: a symbol on top, the question in bold, what it means
// under it, and the two buttons side by side, the default one in the accent colour. Return presses the
// default button and Escape the cancel one; either tells `asker`.
Rectangle {
    id: alert
    property string symbol: "power"
    property string title
    property string message
    property string cancelTitle: "Cancel"
    property string defaultTitle: "OK"
    // What hears the answer: answer(true) for the default button, answer(false) for Cancel.
    property QtObject asker: null

    implicitWidth: 280
    implicitHeight: column.implicitHeight + 44
    color: Zorvel.paper
    focus: true

    ZorvelWindowDrag {
        anchors.fill: parent
    }
    Column {
        id: column
        x: 22
        y: 24
        width: parent.width - 44
        spacing: 10
        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: alert.symbol
            size: 44
            color: Zorvel.ink2
        }
        Text {
            width: parent.width
            text: alert.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Zorvel.sans
            font.pixelSize: 13
            font.weight: Font.Bold
            color: Zorvel.ink
        }
        Text {
            width: parent.width
            visible: text !== ""
            text: alert.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Zorvel.sans
            font.pixelSize: 11
            color: Zorvel.ink2
        }
        Item {
            width: parent.width
            height: 6
        }
        Row {
            width: parent.width
            spacing: 8
            ZorvelOutlineButton {
                objectName: "cancelButton"
                width: (parent.width - parent.spacing) / 2
                text: alert.cancelTitle
                isCancel: true
                onClicked: if (alert.asker) alert.asker.answer(false)
            }
            ZorvelAccentButton {
                objectName: "defaultButton"
                width: (parent.width - parent.spacing) / 2
                text: alert.defaultTitle
                isDefault: true
                onClicked: if (alert.asker) alert.asker.answer(true)
            }
        }
    }
}
