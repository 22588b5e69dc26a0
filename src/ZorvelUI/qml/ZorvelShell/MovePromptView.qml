import QtQuick
import ZorvelDesign

// The prompt that offers to move the app into Applications.
ZorvelWindowFrame {
    id: prompt
    required property string sourceFolder
    required property string sourcePath
    property string message
    property string error: ""
    property bool moving: false
    signal move()
    signal later()
    signal reveal()
    // The shell's window, which carries the buttons out.
    property QtObject controller: null
    onMove: if (controller) controller.move()
    onLater: if (controller) controller.later()
    onReveal: if (controller) controller.reveal()

    function startMove() {
        prompt.moving = true;
        prompt.error = "";
        prompt.move();
    }

    title: "Move Zorvel"
    width: 480

    Column {
        width: prompt.width
        topPadding: 24
        bottomPadding: 24
        leftPadding: 32
        rightPadding: 32
        spacing: 12

        AppMark {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 72
        }
        Text {
            width: parent.width - 64
            horizontalAlignment: Text.AlignHCenter
            text: "Move Zorvel to your Applications folder?"
            font.family: Zorvel.serif
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: Zorvel.ink
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width - 64
            horizontalAlignment: Text.AlignHCenter
            text: prompt.message
            font.family: Zorvel.sans
            font.pixelSize: 12
            color: Zorvel.ink2
            wrapMode: Text.WordWrap
        }
        Text {
            visible: prompt.error !== ""
            width: parent.width - 64
            horizontalAlignment: Text.AlignHCenter
            text: prompt.error
            font.family: Zorvel.sans
            font.pixelSize: 12
            color: Zorvel.danger
            wrapMode: Text.WordWrap
        }
        ZorvelPathLine {
            visible: prompt.error !== ""
            width: parent.width - 64
            path: prompt.sourcePath
            reveal: () => prompt.reveal()
        }
    }

    footer: [
        ZorvelOutlineButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "Not Now"
            minWidth: 152
            onClicked: prompt.later()
        },
        ZorvelAccentButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: prompt.moving ? "Moving…" : "Move to Applications"
            enabled: !prompt.moving
            minWidth: 152
            onClicked: prompt.startMove()
        }
    ]
    Keys.onEscapePressed: prompt.later()
    Keys.onReturnPressed: if (!prompt.moving) prompt.startMove()
}
