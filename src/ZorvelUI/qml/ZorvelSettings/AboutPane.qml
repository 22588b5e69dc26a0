import QtQuick
import ZorvelDesign

// The About pane: what Zorvel is and which version runs, updates, where the setup lives, what leaves this
// Mac, and help.
ZorvelPane {
    id: pane
    required property var presenter
    required property var updates

    title: "About"
    savedAt: undefined
    Component.onCompleted: presenter.appeared()

    ZorvelCard {
        width: parent.width
        kicker: "Zorvel"
        ZorvelWideRow {
            Row {
                width: parent.width
                spacing: 16
                AppMark { size: 72 }
                Column {
                    width: parent.width - 72 - 16
                    spacing: 6
                    Text {
                        text: pane.presenter.versionLine
                        font.family: Zorvel.mono
                        font.pixelSize: 11
                        color: Zorvel.ink2
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: "A menu bar that keeps only what you want."
                        font.family: Zorvel.sans
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: Zorvel.ink
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: "No telemetry · No analytics · No account · No subscription"
                        font.family: Zorvel.sans
                        font.pixelSize: 12
                        color: Zorvel.ink2
                    }
                    Row {
                        topPadding: 2
                        spacing: 18
                        ZorvelLink {
                            text: pane.presenter.vendorHost
                            url: pane.presenter.vendorUrl
                            size: 12
                        }
                        ZorvelLink {
                            text: "Tamblewick"
                            url: pane.presenter.makerUrl
                            size: 12
                        }
                    }
                }
            }
        }
    }

    UpdatesCard {
        width: parent.width
        presenter: pane.updates
    }

    ZorvelCard {
        width: parent.width
        kicker: "Your Data"
        ZorvelPathRow {
            title: "Your setup"
            note: pane.presenter.dataNote
            path: pane.presenter.dataFolder
            reveal: () => ZorvelSetupFiles.reveal()
        }
    }

    WhatLeavesCard {
        width: parent.width
        presenter: pane.presenter
    }

    ZorvelCard {
        width: parent.width
        kicker: "Help"
        ZorvelRow {
            title: "Welcome tour"
            note: "The screens from your first launch."
            ZorvelOutlineButton {
                text: "Replay Welcome Tour"
                column: true
                onClicked: pane.presenter.replayWelcomeTour()
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Support and release notes"
            note: "Answers, the release notes, and a way to reach us."
            ZorvelLink {
                anchors.verticalCenter: parent.verticalCenter
                text: pane.presenter.vendorHost
                url: pane.presenter.vendorUrl
                size: 12
            }
        }
    }
}
