import QtQuick
import QtQuick.Templates as T
import ZorvelDesign
import ZorvelShell

// The "What's new" card of the update window: the release notes in a scrolling panel that takes the height
// left, or one line that says why they are not there, with the link to the notes' own page.
Column {
    id: card
    required property var update
    spacing: 8

    Item {
        id: header
        width: parent.width
        height: Math.max(kicker.implicitHeight, link.implicitHeight)
        ZorvelKicker {
            id: kicker
            x: 2
            width: parent.width - 4 - (link.visible ? link.width + 8 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: "What's new"
        }
        ZorvelLink {
            id: link
            objectName: "notesLink"
            visible: card.update.notesLinkURL !== ""
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            size: 11
            text: card.update.notesLinkTitle
            url: card.update.notesLinkURL
        }
    }
    Rectangle {
        width: parent.width
        height: card.height - header.height - card.spacing
        radius: Zorvel.cardRadius
        color: Zorvel.card
        border.width: 1
        border.color: Zorvel.cardLine
        clip: true

        Flickable {
            id: scroller
            visible: card.update.notesShown
            anchors.fill: parent
            anchors.margins: 1
            contentWidth: width
            contentHeight: notes.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ReleaseNotesView {
                id: notes
                x: 16
                y: 16
                width: scroller.width - 32
                notes: card.update.notes
            }
            T.ScrollBar.vertical: T.ScrollBar {
                id: scrollBar
                // Shown only while there is more to see.
                visible: scroller.contentHeight > scroller.height
                policy: T.ScrollBar.AlwaysOn
                padding: 3
                implicitWidth: 11
                contentItem: Rectangle {
                    implicitWidth: 5
                    radius: width / 2
                    color: Zorvel.buttonLine
                    opacity: scrollBar.pressed ? 0.9 : 0.6
                }
            }
        }
        ZorvelScrollFade {
            visible: scroller.visible
            flickable: scroller
            ground: Zorvel.card
        }
        Text {
            visible: !card.update.notesShown
            x: 16
            y: 16
            width: parent.width - 32
            text: card.update.notesLine
            font.family: Zorvel.sans
            font.pixelSize: Zorvel.valueSize
            color: Zorvel.ink2
            wrapMode: Text.Wrap
        }
    }
}
