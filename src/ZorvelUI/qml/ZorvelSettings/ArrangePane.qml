import QtQuick
import ZorvelDesign

// The Menu Bar Layout pane: why the bar cannot be seen or tidied (banners), the three lanes, the own icon,
// the search hint, the footnote and the diagnostics row. Every visit rescans the bar.
ZorvelPane {
    id: pane
    required property var presenter

    title: "Menu Bar Layout"
    blurb: presenter.blurb
    savedAt: presenter.savedAt
    Component.onCompleted: presenter.appeared()

    ZorvelBanner {
        width: parent.width
        visible: pane.presenter.showAccessibilityBanner
        symbol: "lock.shield"
        title: pane.presenter.accessibilityTitle
        BannerText { text: pane.presenter.accessibilityText }
        Row {
            topPadding: 2
            spacing: 10
            ZorvelAccentButton {
                text: "Open System Settings"
                minWidth: 160
                onClicked: pane.presenter.openAccessibilitySettings()
            }
            ZorvelOutlineButton {
                text: "Check Again"
                minWidth: 160
                onClicked: pane.presenter.rescan()
            }
        }
    }
    ZorvelBanner {
        width: parent.width
        visible: pane.presenter.showHidingBanner
        symbol: "arrow.triangle.2.circlepath"
        title: pane.presenter.hidingHeadline
        BannerText { text: pane.presenter.hidingDetail }
        BannerText {
            visible: text !== ""
            text: pane.presenter.hidingFix
        }
        ZorvelOutlineButton {
            text: "Try Again Now"
            onClicked: pane.presenter.retryHiding()
        }
    }
    ZorvelBanner {
        width: parent.width
        visible: pane.presenter.otherManagerRunning
        symbol: "exclamationmark.triangle"
        title: "Bartender is running"
        BannerText {
            text: "Two menu bar managers undo each other's work, so Zorvel stops rearranging while Bartender is open. Quit one of them."
        }
    }

    Repeater {
        model: [pane.presenter.shownLane, pane.presenter.hiddenLane, pane.presenter.alwaysHiddenLane]
        LaneView {
            required property var modelData
            width: parent ? parent.width : 0
            lane: modelData
            dragLayer: chipDragLayer
        }
    }

    ZorvelCard {
        width: parent.width
        kicker: "Zorvel's Own Icon"
        ZorvelWideRow {
            Row {
                width: parent.width
                spacing: 12
                AppMark {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    opacity: pane.presenter.iconShown ? 1 : 0.4
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 24 - iconSwitch.width - 36
                    spacing: 3
                    Text {
                        text: "Show in the menu bar"
                        font.family: Zorvel.sans
                        font.pixelSize: Zorvel.bodySize
                        color: Zorvel.ink
                    }
                    ZorvelKeysText {
                        width: parent.width
                        text: pane.presenter.ownIconDetail
                        size: 11
                        color: Zorvel.ink2
                    }
                }
                ZorvelSwitch {
                    id: iconSwitch
                    anchors.verticalCenter: parent.verticalCenter
                    label: "Show Zorvel's own icon in the menu bar"
                    checked: pane.presenter.iconShown
                    onToggled: pane.presenter.setIconShown(checked)
                    MouseArea {
                        id: switchHover
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        hoverEnabled: true
                    }
                    HelpTag {
                        shown: switchHover.containsMouse
                        text: pane.presenter.ownIconHelp
                    }
                }
            }
        }
    }

    Row {
        visible: pane.presenter.showSearchHint
        spacing: 10
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow.triangle.2.circlepath"
            size: 13
            color: Zorvel.ink2
            RotationAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite; running: parent.visible }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Looking for menu bar items. Apps that are still starting can take a moment."
            font.family: Zorvel.sans
            font.pixelSize: 12
            color: Zorvel.ink2
        }
        ZorvelOutlineButton {
            text: "Re-scan"
            onClicked: pane.presenter.rescan()
        }
    }

    Column {
        width: parent.width
        leftPadding: 2
        rightPadding: 2
        spacing: 8
        FixedIconLabel {
            width: parent.width - 4
            symbol: "wand.and.stars"
            size: 11
            color: Zorvel.ink2
            text: pane.presenter.layoutFootnote
        }
        FixedIconLabel {
            width: parent.width - 4
            symbol: "lock"
            size: 11
            color: Zorvel.ink2
            text: "Wi-Fi, battery, the clock, and Control Center aren't listed: macOS pins them to the right."
        }
    }

    Item {
        width: parent.width
        height: rescan.height
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: pane.presenter.diagnosticsSymbol
                size: 11
                color: pane.presenter.diagnosticsWarns ? Zorvel.honeyInk : Zorvel.ink2
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pane.presenter.diagnostics
                font.family: Zorvel.mono
                font.pixelSize: 10
                color: pane.presenter.diagnosticsWarns ? Zorvel.honeyInk : Zorvel.ink2
            }
        }
        ZorvelOutlineButton {
            id: rescan
            anchors.right: parent.right
            text: "Re-scan"
            onClicked: pane.presenter.rescan()
        }
    }

    // Dragged chips float here, over every lane.
    Item {
        id: chipDragLayer
        width: 0
        height: 0
        z: 10
    }
}
