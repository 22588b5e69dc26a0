import QtQuick
import ZorvelDesign

// A task window built from the design system's window pieces, for the gallery's pictures and the window
// tests: the frame with an accessory, a field, a path line and a footer of update-width buttons.
ZorvelWindowFrame {
    id: frame
    title: "Software Update"
    width: 600
    signal installed()

    accessory: [
        Rectangle {
            objectName: "statusTag"
            width: tag.implicitWidth + 14
            height: 20
            radius: 10
            color: "transparent"
            border.color: Zorvel.line2
            Text {
                id: tag
                anchors.centerIn: parent
                text: "Beta channel"
                font.family: Zorvel.mono
                font.pixelSize: 10
                color: Zorvel.ink2
            }
        }
    ]

    Column {
        width: frame.width
        topPadding: 20
        bottomPadding: 24
        leftPadding: 32
        rightPadding: 32
        spacing: 14

        Text {
            width: parent.width - 64
            text: "Zorvel 2.4 is ready to install"
            font.family: Zorvel.serif
            font.pixelSize: 22
            font.weight: Font.DemiBold
            color: Zorvel.ink
            wrapMode: Text.WordWrap
        }
        ZorvelProse {
            width: parent.width - 64
            parts: [
                { text: "You have 2.3.1. Read " },
                { text: "what's new", url: "https://zorvel.app/releases/2.4" },
                { text: " before you install; your layout, profiles and rules stay as they are, and Zorvel opens again where you left it." }
            ]
        }
        ZorvelTextField {
            objectName: "notes"
            title: "Notes for this Mac"
            prompt: "Office iMac"
            width: 260
        }
        ZorvelPathLine {
            width: parent.width - 64
            path: "~/Library/Application Support/Zorvel/settings.json"
        }
    }

    footer: [
        ZorvelOutlineButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "Skip This Version"
            minWidth: ZorvelFooter.update
        },
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            ZorvelOutlineButton {
                text: "Remind Me Later"
                minWidth: ZorvelFooter.update
            }
            ZorvelAccentButton {
                objectName: "install"
                text: "Install Update"
                minWidth: ZorvelFooter.update
                isDefault: true
                onClicked: frame.installed()
            }
        }
    ]
}
