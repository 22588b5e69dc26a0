import QtQuick
import ZorvelDesign

// A card of the update window that says one thing: its message, then a moving bar or a small note.
ZorvelCard {
    id: card
    property string message
    // Selectable where the person may want to copy it (a failure).
    property bool selectable: false
    property bool showsProgress: false
    property string note

    Column {
        width: parent.width
        padding: 16
        spacing: card.note !== "" ? 8 : 12
        TextEdit {
            width: parent.width - 32
            text: card.message
            readOnly: true
            selectByMouse: card.selectable
            activeFocusOnPress: card.selectable
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.family: Zorvel.sans
            font.pixelSize: Zorvel.bodySize
            color: Zorvel.ink
            selectionColor: Zorvel.alpha(Zorvel.honey, 0.45)
            selectedTextColor: Zorvel.ink
        }
        ZorvelProgressBar {
            visible: card.showsProgress
            width: parent.width - 32
        }
        Text {
            visible: card.note !== ""
            width: parent.width - 32
            text: card.note
            font.family: Zorvel.sans
            font.pixelSize: Zorvel.noteSize
            color: Zorvel.ink2
            wrapMode: Text.Wrap
        }
    }
}
