import QtQuick
import ZorvelDesign
import ZorvelShell

// The problem-report window's content: the writing screen (also while the report is on its way) and the
// sent, emailed, saved and failed screens, chosen by the report's phase. Every control calls the presenter;
// the sheet never moves the phase itself.
Rectangle {
    id: sheet
    // The ReportSheetPresenter of the window's report.
    required property var report
    readonly property string phase: report.phase
    readonly property bool sending: phase === "sending"
    // An outcome screen takes the keyboard from the writing screen's controls, which keep it while hidden:
    // Return is then the screen's default button, and typing no longer changes the text behind it.
    onPhaseChanged: if (phase !== "writing" && phase !== "sending") forceActiveFocus()
    width: 560
    height: 500
    color: Zorvel.paper

    ZorvelWindowDrag {
        anchors.fill: parent
    }

    ZorvelWindowStrip {
        id: strip
        width: parent.width
    }

    Item {
        id: screen
        anchors.top: strip.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 26
        anchors.rightMargin: 26
        anchors.topMargin: 20
        anchors.bottomMargin: 22

        ReportWriting {
            objectName: "writingScreen"
            anchors.fill: parent
            visible: sheet.phase === "writing" || sheet.phase === "sending"
            report: sheet.report
        }

        // Sent
        Column {
            objectName: "sentScreen"
            anchors.fill: parent
            visible: sheet.phase === "sent"
            spacing: 16
            ReportHead {
                title: "Sent. Thanks."
            }
            ZorvelCard {
                width: parent.width
                kicker: "Your report number"
                Item {
                    width: parent.width
                    height: Math.max(number.implicitHeight, copyNumber.implicitHeight) + 32
                    TextEdit {
                        id: number
                        objectName: "reportNumber"
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.right: copyNumber.left
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: sheet.report.reportID
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.WrapAnywhere
                        font.family: Zorvel.mono
                        font.pixelSize: 28
                        font.weight: Font.Bold
                        font.letterSpacing: 2
                        color: Zorvel.ink
                        selectionColor: Zorvel.alpha(Zorvel.honey, 0.45)
                        selectedTextColor: Zorvel.ink
                    }
                    ZorvelOutlineButton {
                        id: copyNumber
                        objectName: "copyNumber"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: sheet.report.copied ? "Copied" : "Copy"
                        onClicked: sheet.report.copyReportNumber()
                    }
                }
            }
            ReportNote {
                text: "Give this number if anyone asks about your report. It went straight to the person who builds Zorvel."
            }
        }

        // Emailed
        Column {
            objectName: "emailedScreen"
            anchors.fill: parent
            visible: sheet.phase === "emailed"
            spacing: 16
            ReportHead {
                title: "Ready to email"
            }
            ReportFileCard {
                width: parent.width
                kicker: "Your report"
                lineSpacing: 9
                message: "A new mail to " + sheet.report.supportAddress
                         + " has it attached. If no mail opened, attach this file from your Desktop."
                file: sheet.report.file
                onShowFile: sheet.report.showFile()
            }
            ReportNote {
                text: "Changed your mind? Go back, and close the mail that opened."
            }
        }

        // Saved
        Column {
            objectName: "savedScreen"
            anchors.fill: parent
            visible: sheet.phase === "saved"
            spacing: 16
            ReportHead {
                title: "Saved on your Desktop"
            }
            ReportFileCard {
                width: parent.width
                kicker: "Nothing is lost"
                lead: sheet.report.why
                message: "Everything you wrote, and what Zorvel attached, is in this file on your Desktop."
                file: sheet.report.file
                onShowFile: sheet.report.showFile()
            }
        }

        // Failed
        Column {
            objectName: "failedScreen"
            anchors.fill: parent
            visible: sheet.phase === "failed"
            spacing: 16
            ReportHead {
                title: "Not sent"
            }
            ReportFileCard {
                width: parent.width
                kicker: "What you wrote is kept"
                lead: sheet.report.why
                message: "Copy Report puts it, with what Zorvel attaches, on the clipboard to paste into a mail to "
                         + sheet.report.supportAddress + "."
            }
        }

        // The outcome screens' buttons, along the bottom.
        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 30
            visible: sheet.phase !== "writing" && sheet.phase !== "sending"

            ZorvelOutlineButton {
                objectName: "backButton"
                visible: sheet.phase === "emailed"
                anchors.left: parent.left
                minWidth: 120
                text: "Back"
                onClicked: sheet.report.back()
            }
            ZorvelOutlineButton {
                id: copyReport
                objectName: "copyReportButton"
                visible: sheet.phase === "failed"
                anchors.left: parent.left
                minWidth: Math.max(120, widest.implicitWidth + leftPadding + rightPadding)
                // The label trades words without changing the button's width.
                text: sheet.report.copied ? "Copied" : "Copy Report"
                onClicked: sheet.report.copyReport()
                Text {
                    id: widest
                    visible: false
                    text: "Copy Report"
                    font: copyReport.font
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                ZorvelOutlineButton {
                    objectName: "failedCloseButton"
                    visible: sheet.phase === "failed"
                    minWidth: 120
                    text: "Close"
                    isCancel: true
                    onClicked: sheet.report.close()
                }
                ZorvelAccentButton {
                    objectName: "tryAgainButton"
                    visible: sheet.phase === "failed"
                    minWidth: 120
                    text: "Try Again"
                    isDefault: true
                    onClicked: sheet.report.tryAgain()
                }
                ZorvelAccentButton {
                    objectName: "closeButton"
                    visible: sheet.phase === "sent" || sheet.phase === "emailed" || sheet.phase === "saved"
                    minWidth: 120
                    text: "Close"
                    isDefault: true
                    onClicked: sheet.report.close()
                }
            }
        }
    }
}
