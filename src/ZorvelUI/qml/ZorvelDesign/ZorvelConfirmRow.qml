import QtQuick
import ZorvelDesign

// An inline confirmation in place of a row: the question and a note, "Cancel", and the action's button.
// Escape cancels; the action is drawn in the danger colours unless `destructive` is off.
Item {
    id: confirm
    property string question
    property string note
    property string action
    property bool destructive: true
    signal cancel()
    signal confirm()
    width: parent ? parent.width : 640
    implicitHeight: Math.max(texts.implicitHeight, buttons.implicitHeight) + 22
    Accessible.role: Accessible.Grouping
    Accessible.name: question

    // Inset, so the tint keeps clear of a card's rounded corners.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 5
        radius: Zorvel.rowRadius
        color: Zorvel.alpha(confirm.destructive ? Zorvel.danger : Zorvel.honey, Zorvel.dark ? 0.12 : 0.08)
    }
    Column {
        id: texts
        x: 16
        width: parent.width - buttons.width - 48
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            width: parent.width
            text: confirm.question
            textFormat: Text.PlainText
            font.family: Zorvel.sans
            font.pixelSize: Zorvel.bodySize
            font.weight: Font.DemiBold
            color: Zorvel.ink
            wrapMode: Text.WordWrap
        }
        ZorvelKeysText {
            visible: confirm.note !== ""
            width: parent.width
            text: confirm.note
            size: Zorvel.noteSize
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        ZorvelOutlineButton {
            text: "Cancel"
            isCancel: true
            onClicked: confirm.cancel()
        }
        ZorvelOutlineButton {
            text: confirm.action
            destructive: confirm.destructive
            onClicked: confirm.confirm()
        }
    }
}
