import QtQuick
import QtQuick.Templates as T
import ZorvelDesign
import ZorvelShell

// The update window's content: one update from the first check to the relaunch, as its view model words it.
// Every button runs one action of the session; Escape and the close button ask the session what closing means.
Rectangle {
    id: view
    // The UpdateViewModel of the window's session.
    required property var update
    width: 600
    height: 560
    color: Zorvel.paper

    // The window moves when its background is dragged.
    MouseArea {
        anchors.fill: parent
        property point pressedAt
        property bool moving: false
        onPressed: mouse => {
            pressedAt = Qt.point(mouse.x, mouse.y);
            moving = false;
        }
        onPositionChanged: mouse => {
            if (moving || !view.Window.window)
                return;
            if (Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) >= Zorvel.windowDragThreshold) {
                moving = true;
                view.Window.window.startSystemMove();
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        onActivated: view.update.requestClose()
    }

    ZorvelWindowStrip {
        id: strip
        width: parent.width
    }

    Column {
        id: column
        anchors.top: strip.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 26
        anchors.rightMargin: 26
        anchors.topMargin: 20
        anchors.bottomMargin: 16
        spacing: 16

        Column {
            id: head
            width: parent.width
            spacing: 4
            ZorvelKicker {
                width: parent.width
                text: view.update.kicker
            }
            Text {
                objectName: "updateTitle"
                width: parent.width
                text: view.update.title
                font.family: Zorvel.serif
                font.pixelSize: 24
                font.weight: Font.DemiBold
                color: Zorvel.ink
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 17
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Column {
                visible: view.update.versionLines.length > 0
                topPadding: 2
                spacing: 2
                Repeater {
                    model: view.update.versionLines
                    delegate: Text {
                        required property string modelData
                        text: modelData
                        font.family: Zorvel.mono
                        font.pixelSize: Zorvel.noteSize
                        color: Zorvel.ink2
                    }
                }
            }
            Item {
                width: parent.width
                height: 10
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: Zorvel.alpha(Zorvel.ink, 0.8)
                }
            }
        }

        Item {
            id: content
            width: parent.width
            height: column.height - head.height - column.spacing

            UpdateMessageCard {
                readonly property string body: view.update.body
                visible: body === "checking" || body === "upToDate" || body === "failed"
                width: parent.width
                kicker: view.update.cardKicker
                message: view.update.cardText
                showsProgress: body === "checking"
                selectable: body === "failed"
                note: body === "failed" ? "The version you have is untouched and keeps working." : ""
            }

            Column {
                visible: view.update.body === "notes" || view.update.body === "progressAndNotes"
                anchors.fill: parent
                spacing: 14

                ZorvelCard {
                    id: progressCard
                    visible: view.update.body === "progressAndNotes"
                    width: parent.width
                    kicker: view.update.progressKicker
                    Column {
                        width: parent.width
                        padding: 16
                        spacing: 10
                        ZorvelProgressBar {
                            width: parent.width - 32
                            fraction: view.update.fraction
                        }
                        Text {
                            width: parent.width - 32
                            text: view.update.progressLine
                            font.family: Zorvel.mono
                            font.pixelSize: Zorvel.noteSize
                            color: Zorvel.ink2
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }
                }
                UpdateNotesCard {
                    width: parent.width
                    height: parent.height - (progressCard.visible ? progressCard.height + parent.spacing : 0)
                    update: view.update
                }
            }
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(54, buttons.implicitHeight + 24 + 1)
        color: Zorvel.paper2
        Rectangle {
            width: parent.width
            height: 1
            color: Zorvel.line
        }
        Item {
            id: buttons
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.leftMargin: 26
            anchors.rightMargin: 26
            implicitHeight: Math.max(leading.implicitHeight, trailing.implicitHeight)
            Row {
                id: leading
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Repeater {
                    model: view.update.leadingFooter
                    delegate: UpdateFooterItem {
                        update: view.update
                    }
                }
            }
            Row {
                id: trailing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Repeater {
                    model: view.update.trailingFooter
                    delegate: UpdateFooterItem {
                        update: view.update
                    }
                }
            }
        }
    }
}
