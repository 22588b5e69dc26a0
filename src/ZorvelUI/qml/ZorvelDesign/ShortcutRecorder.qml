import QtQuick
import ZorvelDesign

// A shortcut well. It shows `current` ({keyCode, modifiers}, or null) as key caps, or `defaultDisplay`.
// A click, Space or Return starts recording; then Escape alone cancels, Tab alone ends and moves on, Delete
// alone clears (`recorded(null)`), and another key counts only with Control, Option or Command, unless it is
// a function or navigation key. A combination goes to `refusal` (a function returning a sentence or "")
// first: a sentence is shown and nothing is recorded; otherwise `recorded(shortcut)`. `problem` shows under
// the well.
FocusScope {
    id: recorder
    property var current: null
    property string defaultDisplay: "Record Shortcut"
    property var refusal: null
    property string problem
    property bool recording: false
    property string refusalText
    signal recorded(var shortcut)
    readonly property var caps: current ? ShortcutRules.caps(current.keyCode, current.modifiers) : []

    implicitWidth: 220
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: recording ? "Type a shortcut" : current ? ShortcutRules.display(current.keyCode, current.modifiers)
                                                             : defaultDisplay
    Accessible.description: refusalText !== "" ? refusalText : problem
    Accessible.onPressAction: start()

    function start() {
        if (!enabled)
            return;
        refusalText = "";
        recording = true;
        forceActiveFocus(Qt.OtherFocusReason);
    }
    onActiveFocusChanged: if (!activeFocus) recording = false

    // While recording every key is the well's; otherwise Return starts it, before the window's default button.
    Keys.onShortcutOverride: event => event.accepted = recording || (enabled && Zorvel.isReturn(event.key))

    Keys.onPressed: event => {
        if (!recording) {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                start();
                event.accepted = true;
            }
            return;
        }
        const decision = ShortcutRules.decide(event.key, event.modifiers);
        event.accepted = true;
        switch (decision.step) {
        case "cancel":
            recording = false;
            break;
        case "passOn":
            recording = false;
            event.accepted = false;
            break;
        case "clear":
            recording = false;
            recorded(null);
            break;
        case "take": {
            const shortcut = { keyCode: decision.keyCode, modifiers: decision.modifiers };
            const sentence = typeof refusal === "function" ? (refusal(shortcut) || "") : "";
            recording = false;
            refusalText = sentence;
            if (sentence === "")
                recorded(shortcut);
            break;
        }
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 5
        Rectangle {
            id: well
            width: parent.width
            height: 30
            radius: 7
            color: recorder.recording ? Zorvel.alpha(Zorvel.honey, 0.12) : Zorvel.card
            border.width: 1
            border.color: recorder.recording ? Zorvel.honey : Zorvel.buttonLine
            ZorvelFocusRing {
                controlRadius: 7
                visible: recorder.activeFocus
            }
            KeyCaps {
                visible: !recorder.recording && recorder.caps.length > 0
                anchors.centerIn: parent
                keys: recorder.caps
                weight: "field"
                pointSize: 12
                Accessible.ignored: true
            }
            Text {
                visible: recorder.recording || recorder.caps.length === 0
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                text: recorder.recording ? "Type a shortcut…" : recorder.defaultDisplay
                textFormat: Text.PlainText
                font.family: Zorvel.sans
                font.pixelSize: 12
                font.weight: recorder.recording ? Font.Medium : Font.Normal
                color: recorder.recording ? Zorvel.honeyInk : Zorvel.ink2
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            MouseArea {
                anchors.fill: parent
                enabled: recorder.enabled
                onClicked: recorder.start()
            }
        }
        Text {
            visible: text !== ""
            width: parent.width
            text: recorder.refusalText !== "" ? recorder.refusalText : recorder.problem
            textFormat: Text.PlainText
            font.family: Zorvel.sans
            font.pixelSize: 11
            color: Zorvel.danger
            wrapMode: Text.WordWrap
        }
    }
}
