import QtQuick
import ZorvelDesign
import ZorvelShell

// The report's writing screen: what happened, what goes with it, the consent, and the way out. While the
// report is on its way it stays up with everything but Cancel held still.
Item {
    id: writing
    required property var report
    readonly property bool sending: report.phase === "sending"
    readonly property alias editor: editor

    // The editor takes the keyboard each time this screen comes up.
    onVisibleChanged: if (visible) editor.forceActiveFocus()
    Component.onCompleted: if (visible) editor.forceActiveFocus()

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: writing.visible && writing.report.canSend
        onActivated: writing.report.send()
    }

    Column {
        id: top
        width: parent.width
        spacing: 16

        ReportHead {
            title: "What happened?"
        }
        ZorvelCard {
            width: parent.width
            kicker: "What you saw"
            Item {
                width: parent.width
                height: 150
                Text {
                    objectName: "placeholder"
                    visible: writing.report.text.length === 0
                    anchors.fill: parent
                    anchors.leftMargin: 13
                    anchors.rightMargin: 13
                    anchors.topMargin: 11
                    anchors.bottomMargin: 11
                    text: writing.report.example
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Zorvel.sans
                    font.pixelSize: Zorvel.bodySize
                    color: Zorvel.ink2
                    Accessible.ignored: true
                }
                Flickable {
                    id: scroller
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    anchors.topMargin: 6
                    anchors.bottomMargin: 6
                    contentWidth: width
                    contentHeight: editor.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    TextEdit {
                        id: editor
                        objectName: "reportEditor"
                        width: scroller.width
                        topPadding: 5
                        leftPadding: 5
                        rightPadding: 5
                        text: writing.report.text
                        enabled: !writing.sending
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        selectByMouse: true
                        font.family: Zorvel.sans
                        font.pixelSize: Zorvel.bodySize
                        color: Zorvel.ink
                        selectionColor: Zorvel.alpha(Zorvel.honey, 0.45)
                        selectedTextColor: Zorvel.ink
                        Accessible.role: Accessible.EditableText
                        Accessible.name: "What happened"
                        onTextChanged: writing.report.setText(text)
                        onCursorRectangleChanged: {
                            if (cursorRectangle.y < scroller.contentY)
                                scroller.contentY = cursorRectangle.y;
                            else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                                scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height;
                        }
                        // Return is a new line here, never the window's default button.
                        Keys.onShortcutOverride: event => event.accepted = Zorvel.isReturn(event.key)
                                                 && !(event.modifiers & Qt.ControlModifier)
                    }
                }
            }
        }
        ReportNote {
            text: "Sent with it: Zorvel's version, your macOS version, your Mac's model, a random install id, and Zorvel's log of where it put your menu bar items. Nothing from your windows."
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 10

        Row {
            spacing: 10
            ZorvelSwitch {
                id: consent
                objectName: "consentSwitch"
                anchors.verticalCenter: parent.verticalCenter
                label: "Send this report to Zorvel over the internet"
                checked: writing.report.sendingAllowed
                enabled: !writing.sending
                onToggled: writing.report.setSendingAllowed(checked)
            }
            Text {
                objectName: "consentSentence"
                anchors.verticalCenter: parent.verticalCenter
                text: "Send this report to Zorvel over the internet"
                textFormat: Text.PlainText
                font.family: Zorvel.sans
                font.pixelSize: Zorvel.bodySize
                color: Zorvel.ink
                Accessible.ignored: true
                MouseArea {
                    anchors.fill: parent
                    onClicked: writing.report.flipSendingAllowed()
                }
            }
        }

        Item {
            width: parent.width
            height: send.implicitHeight
            ReportButton {
                objectName: "emailButton"
                anchors.left: parent.left
                accent: !writing.report.sendingAllowed
                text: "Email It Instead"
                enabled: writing.report.canEmail && !writing.sending
                onClicked: writing.report.email()
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                ZorvelOutlineButton {
                    objectName: "cancelButton"
                    minWidth: 120
                    text: "Cancel"
                    isCancel: true
                    onClicked: writing.report.close()
                }
                ReportButton {
                    id: send
                    objectName: "sendButton"
                    accent: writing.report.sendingAllowed
                    text: writing.sending ? "Sending…" : "Send"
                    extraLeading: writing.sending ? 18 : 0
                    enabled: writing.report.canSend
                    onClicked: writing.report.send()
                    Spinner {
                        visible: writing.sending
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }

    // A small turning ring beside "Sending…".
    component Spinner: Item {
        id: spinner
        width: 12
        height: 12
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Zorvel.alpha(Zorvel.ink, 0.35)
        }
        Rectangle {
            width: 4
            height: 4
            radius: 2
            x: 4
            y: 0
            color: Zorvel.ink
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
}
