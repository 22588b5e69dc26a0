import QtQuick
import ZorvelDesign

// The question before an import replaces the setup. "Cancel" is the default button.
Column {
    id: sheet
    property string question
    property string body
    signal replace()
    signal cancel()

    width: 440
    padding: 24
    spacing: 12

    Text {
        width: sheet.width - 48
        text: sheet.question
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: Zorvel.serif
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: Zorvel.ink
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        width: sheet.width - 48
        text: sheet.body
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Zorvel.sans
        font.pixelSize: 12
        color: Zorvel.ink2
    }
    Item {
        width: sheet.width - 48
        height: buttons.implicitHeight + 6
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 10
            ZorvelOutlineButton {
                text: "Replace My Setup"
                destructive: true
                minWidth: 136
                onClicked: sheet.replace()
            }
            ZorvelAccentButton {
                text: "Cancel"
                minWidth: 136
                isDefault: true
                focus: true
                onClicked: sheet.cancel()
            }
        }
    }
}
