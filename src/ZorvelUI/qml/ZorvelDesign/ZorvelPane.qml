import QtQuick
import ZorvelDesign

// The frame of a Settings pane: a masthead with the pane's place ("1 of 8"), its title, an optional blurb
// (brace groups drawn as key caps) and a saved badge that shows for a moment each time `savedAt` moves on to
// a new time (once per write: not for the time the pane was built with, nor when the same time is read again);
// then the content, a column of cards that scrolls, its edges fading into the paper.
Item {
    id: pane
    property int index: 1
    property int total: 1
    property string title
    property string blurb
    // A date, or undefined for a pane that saves nothing.
    property var savedAt
    default property alias content: column.data
    readonly property alias flickable: scroller
    readonly property bool savedBadgeShown: badgeTimer.running

    implicitWidth: 686
    implicitHeight: 620

    // The last save time seen, in milliseconds; NaN for none.
    property double seenSave: NaN
    property bool built: false
    function saveTime(date) {
        return date ? new Date(date).getTime() : NaN;
    }
    onSavedAtChanged: {
        const time = saveTime(savedAt);
        if (isNaN(time) || time === seenSave) return;
        seenSave = time;
        if (built) badgeTimer.restart();
    }
    Component.onCompleted: {
        seenSave = saveTime(savedAt);
        built = true;
    }
    Timer {
        id: badgeTimer
        objectName: "savedBadgeTimer"
        interval: 1800
    }

    Item {
        id: masthead
        width: parent.width
        height: heading.implicitHeight + 44
        Column {
            id: heading
            x: 36
            y: 28
            width: parent.width - 72 - badge.width - 12
            spacing: 6
            ZorvelKicker {
                text: pane.index + " of " + pane.total
                color: Zorvel.honeyInk
            }
            Text {
                width: parent.width
                text: pane.title
                textFormat: Text.PlainText
                font.family: Zorvel.serif
                font.pixelSize: 24
                font.weight: Font.DemiBold
                color: Zorvel.ink
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ZorvelKeysText {
                visible: pane.blurb !== ""
                width: parent.width
                text: pane.blurb
                size: 13
                color: Zorvel.ink2
            }
        }
        Rectangle {
            id: badge
            anchors.right: parent.right
            anchors.rightMargin: 36
            y: 26
            width: badgeRow.implicitWidth + 20
            height: 22
            radius: 11
            color: Zorvel.card
            border.width: 1
            border.color: Zorvel.line2
            opacity: pane.savedBadgeShown ? 1 : 0
            visible: opacity > 0
            Behavior on opacity {
                NumberAnimation { duration: 180 }
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: "Saved"
            Row {
                id: badgeRow
                anchors.centerIn: parent
                spacing: 5
                SymbolIcon {
                    name: "checkmark"
                    size: 12
                    color: Zorvel.honeyInk
                }
                Text {
                    text: "Saved"
                    font.family: Zorvel.sans
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: Zorvel.honeyInk
                }
            }
        }
    }
    Flickable {
        id: scroller
        anchors.top: masthead.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            x: 36
            width: scroller.width - 72
            topPadding: 6
            bottomPadding: 32
            spacing: 22
        }
    }
    ZorvelScrollFade {
        flickable: scroller
        ground: Zorvel.paper
    }
}
