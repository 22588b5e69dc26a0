import QtQuick
import QtQuick.Layouts
import ZorvelDesign
import ZorvelShell

// The report component's own plain window content, for an app that gives none of its own: one column per
// phase, in the app's name and accent colours. Every control calls the presenter.
Rectangle {
    id: view
    objectName: "reportView"
    // The ReportSheetPresenter of the window's report.
    required property var report
    readonly property string phase: report.phase
    readonly property bool sending: phase === "sending"
    readonly property string app: report.appName
    // An outcome screen takes the keyboard from the writing screen's controls, which keep it while hidden:
    // Return is then the screen's default button, and typing no longer changes the text behind it.
    onPhaseChanged: if (phase !== "writing" && phase !== "sending") forceActiveFocus()
    width: 520
    height: 400
    color: Zorvel.paper

    ColumnLayout {
        id: writing
        objectName: "writingScreen"
        anchors.fill: parent
        anchors.margins: 22
        visible: view.phase === "writing" || view.sending
        spacing: 14

        Shortcut {
            sequences: ["Ctrl+Return", "Ctrl+Enter"]
            enabled: writing.visible && view.report.canSend
            onActivated: view.report.send()
        }

        Title {
            text: "What happened?"
        }
        Line {
            text: "What you were doing, what you expected, and what " + view.app + " did instead."
            secondary: true
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 8
            color: Zorvel.card
            border.width: 1
            border.color: Zorvel.alpha(Zorvel.ink, 0.15)
            ReportTextBox {
                anchors.fill: parent
                report: view.report
                placeholderColor: Zorvel.alpha(Zorvel.ink2, 0.7)
            }
        }
        Note {
            text: "Sent with it: " + view.app + "'s version, your macOS version, your Mac's model, a random install id, and "
                  + view.app + "'s own log of which apps it moved, never what was in their windows."
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            ReportConsentRow {
                visible: view.report.asksConsent
                report: view.report
                fontSize: 12
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                ReportButton {
                    objectName: "emailButton"
                    visible: view.report.offersEmail
                    minWidth: 0
                    accent: !view.report.sendingAllowed
                    accentFill: view.report.accent
                    accentInk: view.report.onAccent
                    text: "Email It Instead"
                    enabled: view.report.canEmail
                    onClicked: view.report.email()
                }
                Item {
                    Layout.fillWidth: true
                }
                ZorvelOutlineButton {
                    objectName: "cancelButton"
                    text: "Cancel"
                    isCancel: true
                    onClicked: view.report.close()
                }
                ReportButton {
                    objectName: "sendButton"
                    accent: true
                    accentFill: view.report.accent
                    accentInk: view.report.onAccent
                    minWidth: 80
                    text: view.sending ? "Sending…" : "Send"
                    extraLeading: view.sending ? 18 : 0
                    enabled: view.report.canSend
                    onClicked: view.report.send()
                    ReportSpinner {
                        visible: view.sending
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }

    Outcome {
        objectName: "sentScreen"
        visible: view.phase === "sent"
        symbol: "checkmark.circle.fill"
        title: "Sent"
        TextEdit {
            objectName: "sentThanks"
            Layout.fillWidth: true
            text: "Thanks. Your report is " + view.report.reportID
                  + ". If anybody asks about it, that is the number to give them."
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.family: Zorvel.sans
            font.pixelSize: Zorvel.bodySize
            color: Zorvel.ink
            selectionColor: Zorvel.alpha(Zorvel.honey, 0.45)
            selectedTextColor: Zorvel.ink
        }
        Spring {}
        Buttons {
            Spring {}
            DefaultButton {
                text: "Close"
                onClicked: view.report.close()
            }
        }
    }

    Outcome {
        objectName: "failedScreen"
        visible: view.phase === "failed"
        symbol: "exclamationmark.triangle.fill"
        title: "Not Sent"
        Line {
            text: view.report.why
        }
        Note {
            text: "What you wrote is kept. Copy Report puts it, with what " + view.app
                  + " attaches, on the clipboard to paste into a mail."
        }
        Spring {}
        Buttons {
            ZorvelOutlineButton {
                objectName: "copyReportButton"
                text: view.report.copied ? "Copied" : "Copy Report"
                onClicked: view.report.copyReport()
            }
            Spring {}
            ZorvelOutlineButton {
                text: "Close"
                isCancel: true
                onClicked: view.report.close()
            }
            DefaultButton {
                text: "Try Again"
                onClicked: view.report.tryAgain()
            }
        }
    }

    // Saved, and emailed the same way with its own reason and a way back.
    Outcome {
        objectName: view.phase === "emailed" ? "emailedScreen" : "savedScreen"
        visible: view.phase === "saved" || view.phase === "emailed"
        symbol: "tray.and.arrow.down.fill"
        title: "Saved on your Desktop"
        Line {
            objectName: "savedMessage"
            text: (view.phase === "emailed" ? "A new mail to " + view.report.supportAddress + " has the report attached."
                                             : view.report.why)
                  + " Everything you wrote, and what " + view.app + " attached, is in " + view.report.fileName
                  + " on your Desktop."
        }
        Note {
            visible: view.phase === "emailed"
            text: "Changed your mind? Go back, and close the mail that opened."
        }
        Spring {}
        Buttons {
            ZorvelOutlineButton {
                visible: view.phase === "emailed"
                text: "Back"
                onClicked: view.report.back()
            }
            Spring {}
            ZorvelOutlineButton {
                text: "Show in Finder"
                onClicked: view.report.showFile()
            }
            ZorvelOutlineButton {
                visible: view.report.offersReportPage
                text: "Open the Report Page"
                onClicked: view.report.openReportPage()
            }
            DefaultButton {
                text: "Close"
                onClicked: view.report.close()
            }
        }
    }

    // An outcome's column: its symbol and title, then its parts top to bottom.
    component Outcome: ColumnLayout {
        id: outcome
        property string symbol
        property alias title: heading.text
        anchors.fill: parent
        anchors.margins: 22
        spacing: 14
        Row {
            spacing: 8
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: outcome.symbol
                size: 20
                color: Zorvel.ink
            }
            Title {
                id: heading
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    component Title: Text {
        textFormat: Text.PlainText
        font.family: Zorvel.sans
        font.pixelSize: 20
        font.weight: Font.Bold
        color: Zorvel.ink
    }
    component Line: Text {
        property bool secondary: false
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Zorvel.sans
        font.pixelSize: secondary ? 12 : Zorvel.bodySize
        color: secondary ? Zorvel.ink2 : Zorvel.ink
    }
    component Note: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Zorvel.sans
        font.pixelSize: Zorvel.noteSize
        color: Zorvel.ink2
    }
    // A row of buttons along the bottom; its springs push sideways only.
    component Buttons: RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: false
        spacing: 8
    }
    // Takes the room that is left.
    component Spring: Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    component DefaultButton: ZorvelAccentButton {
        isDefault: true
        fillColor: view.report.accent
        labelColor: view.report.onAccent
    }
}
