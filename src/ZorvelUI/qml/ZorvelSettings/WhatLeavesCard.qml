import QtQuick
import ZorvelDesign

// What leaves this Mac, when, and where to change it.
ZorvelCard {
    id: card
    required property var presenter

    kicker: "What Leaves This Mac"
    ZorvelWideRow {
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "No analytics, no crash reports."
            font.family: Zorvel.sans
            font.pixelSize: 12
            color: Zorvel.ink2
        }
    }
    ZorvelRule {}
    ZorvelRow {
        title: "Checking for a new version"
        note: "Sends only Zorvel's version."
        slot: Zorvel.rowFieldWidth
        ZorvelValue { text: card.presenter.updateCheckTiming }
    }
    ZorvelRule {}
    ZorvelWideRow {
        height: implicitHeight - 6
        ZorvelKicker { text: "Off until you turn it on" }
    }
    ZorvelRow {
        title: "Syncing your settings"
        note: "Your setup and this Mac's name, through your own iCloud account."
        slot: Zorvel.rowFieldWidth
        ZorvelLink {
            anchors.verticalCenter: parent.verticalCenter
            text: "General"
            size: 12
            onClicked: card.presenter.showGeneral()
        }
        ZorvelValue {
            anchors.verticalCenter: parent.verticalCenter
            text: card.presenter.syncTiming
        }
    }
    ZorvelRule {}
    ZorvelRow {
        title: "Sending a problem report"
        note: "What you write and Zorvel's log, without your menu bar items' titles."
        slot: Zorvel.rowFieldWidth
        ZorvelLink {
            visible: card.presenter.canOpenReport
            anchors.verticalCenter: parent.verticalCenter
            text: "Report a Problem"
            size: 12
            onClicked: card.presenter.openReport()
        }
        ZorvelValue {
            anchors.verticalCenter: parent.verticalCenter
            text: card.presenter.reportTiming
        }
    }
}
