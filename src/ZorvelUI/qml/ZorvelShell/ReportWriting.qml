import QtQuick
import ZorvelDesign
import ZorvelShell

// The report's writing screen: what happened, what goes with it, the consent, and the way out. While the
// report is on its way it stays up with everything but Cancel held still.
Item {
    id: writing
    required property var report
    readonly property bool sending: report.phase === "sending"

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
            ReportTextBox {
                width: parent.width
                height: 150
                report: writing.report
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

        ReportConsentRow {
            report: writing.report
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
                    ReportSpinner {
                        visible: writing.sending
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
}
