import QtQuick
import ZorvelDesign

// The Mac's question before a save replaces a file, over the panel that asks it: Cancel, the default,
// keeps the file and goes back to the panel; Replace overwrites it.
Rectangle {
    id: question
    required property QtObject panel
    readonly property bool asking: panel.replaceQuestion !== ""

    anchors.fill: parent
    visible: asking
    color: Zorvel.alpha(Zorvel.paper, 0.82)
    z: 10
    onAskingChanged: if (asking) forceActiveFocus()
    Keys.onEscapePressed: panel.keepFile()

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 420
        height: content.implicitHeight + 40
        radius: Zorvel.cardRadius
        color: Zorvel.card
        border.width: 1
        border.color: Zorvel.cardLine
        Accessible.role: Accessible.AlertMessage
        Accessible.name: question.panel.replaceQuestion
        Row {
            id: content
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 14
            SymbolIcon {
                name: "exclamationmark.triangle"
                size: 32
                color: Zorvel.honeyInk
            }
            Column {
                width: parent.width - 46
                spacing: 8
                Text {
                    width: parent.width
                    text: question.panel.replaceQuestion
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Zorvel.sans
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: Zorvel.ink
                }
                Text {
                    width: parent.width
                    text: question.panel.replaceDetail
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Zorvel.sans
                    font.pixelSize: 11
                    color: Zorvel.ink2
                }
                Item {
                    width: parent.width
                    height: 4
                }
                Row {
                    anchors.right: parent.right
                    spacing: 10
                    ZorvelOutlineButton {
                        objectName: "replaceButton"
                        text: "Replace"
                        minWidth: 96
                        destructive: true
                        onClicked: question.panel.replace()
                    }
                    ZorvelAccentButton {
                        objectName: "keepButton"
                        text: "Cancel"
                        minWidth: 96
                        isDefault: question.asking
                        onClicked: question.panel.keepFile()
                    }
                }
            }
        }
    }
}
