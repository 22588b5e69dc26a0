import QtQuick
import QtQuick.Templates as T
import ZorvelDesign

// A titled text field. `title` is its accessible name, `prompt` the grey text while it is empty. With
// `acceptsPrompt`, Right Arrow in an empty field takes the prompt as the text. Return sends `submitted`,
// Escape `cancelled`. `focused` is two-way: set it to put the caret in the field; it follows the focus.
T.TextField {
    id: field
    property string title
    property string prompt
    property bool acceptsPrompt: false
    property bool focused: false
    signal submitted()
    signal cancelled()

    implicitWidth: Zorvel.rowFieldWidth
    implicitHeight: 28
    leftPadding: 9
    rightPadding: 9
    topPadding: 5
    bottomPadding: 5
    color: Zorvel.ink
    selectionColor: Zorvel.alpha(Zorvel.honey, 0.45)
    selectedTextColor: Zorvel.ink
    font.family: Zorvel.sans
    font.pixelSize: 13
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    opacity: enabled ? 1 : 0.5
    Accessible.name: title
    Accessible.description: prompt

    onFocusedChanged: if (focused && !activeFocus) forceActiveFocus(Qt.OtherFocusReason)
    onActiveFocusChanged: focused = activeFocus
    Keys.onShortcutOverride: event => event.accepted = Zorvel.isReturn(event.key) || event.key === Qt.Key_Escape
    onAccepted: submitted()
    Keys.onEscapePressed: cancelled()
    Keys.onRightPressed: event => {
        if (acceptsPrompt && text === "" && prompt !== "") {
            text = prompt;
            cursorPosition = text.length;
        } else {
            event.accepted = false;
        }
    }

    background: Rectangle {
        radius: 7
        color: Zorvel.card
        border.width: 1
        border.color: field.activeFocus ? Zorvel.honey : Zorvel.buttonLine
        ZorvelFocusRing {
            controlRadius: 7
            visible: field.activeFocus
        }
        Text {
            x: field.leftPadding
            width: parent.width - field.leftPadding - field.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: field.text === "" && field.preeditText === ""
            text: field.prompt
            textFormat: Text.PlainText
            font: field.font
            color: Zorvel.alpha(Zorvel.ink2, 0.8)
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
