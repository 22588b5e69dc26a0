import QtQuick
import ZorvelDesign

// The General pane: where Zorvel lives, its look, the icon's click, the layout mode, reveal, sync and the
// backup tools, under the store problems when there are any.
ZorvelPane {
    id: pane
    required property var presenter
    required property var backup
    property var problems: null
    signal exportRequested()
    signal importRequested()

    title: "General"
    savedAt: presenter.savedAt
    Component.onCompleted: presenter.appeared()

    StoreProblemCards {
        width: parent.width
        presenter: pane.problems
        visible: pane.problems !== null && pane.problems.any
    }

    ZorvelCard {
        width: parent.width
        kicker: "Where Zorvel Lives"
        ZorvelRow {
            title: "Launch Zorvel at login"
            note: pane.presenter.launchAtLoginNote
            ZorvelSwitch {
                label: "Launch Zorvel at login"
                checked: pane.presenter.launchAtLogin
                onToggled: pane.presenter.setLaunchAtLogin(checked)
            }
        }
        ZorvelRule { visible: pane.presenter.loginItemNeedsApproval }
        ZorvelRow {
            visible: pane.presenter.loginItemNeedsApproval
            title: "macOS needs you to allow Zorvel in Login Items & Extensions"
            note: "Switch Zorvel on there, and it opens at login."
            ZorvelOutlineButton {
                text: "Open Login Items"
                column: true
                onClicked: pane.presenter.openLoginItems()
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Show in the Dock and the app switcher"
            note: pane.presenter.dockNote
            ZorvelSwitch {
                label: "Show in the Dock and the app switcher"
                checked: pane.presenter.showInDock
                onToggled: pane.presenter.setShowInDock(checked)
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Hide Zorvel's menu bar icon"
            note: pane.presenter.hideIconNote
            ZorvelSwitch {
                label: "Hide Zorvel's menu bar icon"
                checked: pane.presenter.hideIcon
                onToggled: pane.presenter.setHideIcon(checked)
            }
        }
    }

    ZorvelCard {
        width: parent.width
        kicker: "Appearance"
        ZorvelRow {
            title: "Zorvel's windows"
            note: pane.presenter.themeNote
            ZorvelSegmented {
                width: Zorvel.rowControlWidth
                name: "Zorvel's windows"
                options: [{ title: "Match Mac", value: "system" }, { title: "Light", value: "light" },
                          { title: "Dark", value: "dark" }]
                selection: pane.presenter.windowTheme
                onActivated: value => pane.presenter.setWindowTheme(value)
            }
        }
    }

    ZorvelCard {
        width: parent.width
        kicker: "Icon Click"
        ZorvelRow {
            title: "Clicking Zorvel's icon"
            ZorvelSegmented {
                width: Zorvel.rowControlWidth
                name: "Clicking Zorvel's icon"
                options: [{ title: "Opens Zorvel's Menu", value: true }, { title: "Reveals Hidden Items", value: false }]
                selection: pane.presenter.iconClickOpensMenu
                onActivated: value => pane.presenter.setIconClickOpensMenu(value)
            }
        }
    }
    ZorvelNote { text: pane.presenter.rightClickNote }

    ZorvelCard {
        width: parent.width
        kicker: "Layout Mode"
        ZorvelRow {
            title: "Arrange the bar"
            ZorvelSegmented {
                width: Zorvel.rowControlWidth
                name: "Arrange the bar"
                options: [{ title: "Live", value: true }, { title: "On-Demand", value: false }]
                selection: pane.presenter.liveLayout
                onActivated: value => pane.presenter.setLiveLayout(value)
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Apply your layout now"
            ZorvelAccentButton {
                text: "Sort My Bar"
                width: Zorvel.rowControlWidth
                onClicked: pane.presenter.sortMyBar()
            }
        }
    }
    ZorvelNote { text: pane.presenter.layoutNote }

    ZorvelCard {
        width: parent.width
        kicker: "Reveal"
        ZorvelRow {
            title: "Reveal into a floating bar"
            note: "A strip below the menu bar. {Esc} closes it."
            ZorvelSwitch {
                label: "Reveal into a floating bar"
                checked: pane.presenter.secondaryBar
                onToggled: pane.presenter.setSecondaryBar(checked)
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Auto-hide after"
            RehideSlider {
                anchors.verticalCenter: parent.verticalCenter
                name: "Auto-hide after"
                to: 30
                value: pane.presenter.autoRehide
                onMoved: seconds => pane.presenter.setAutoRehide(seconds)
            }
            ZorvelValue {
                anchors.verticalCenter: parent.verticalCenter
                width: Zorvel.rowReadoutWidth
                horizontalAlignment: Text.AlignRight
                text: pane.presenter.autoRehideReadout
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Reveal on hover over the menu bar"
            ZorvelSwitch {
                label: "Reveal on hover over the menu bar"
                checked: pane.presenter.revealOnHover
                onToggled: pane.presenter.setRevealOnHover(checked)
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Reveal on scroll over the menu bar"
            ZorvelSwitch {
                label: "Reveal on scroll over the menu bar"
                checked: pane.presenter.revealOnScroll
                onToggled: pane.presenter.setRevealOnScroll(checked)
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Reveal shortcut"
            note: "Reveals everything, Always Hidden included."
            ShortcutRecorder {
                width: Zorvel.rowControlWidth
                current: pane.presenter.revealShortcut
                defaultDisplay: "⌥⌘S"
                refusal: shortcut => pane.presenter.revealShortcutRefusal(shortcut)
                problem: pane.presenter.revealShortcutProblem
                onRecorded: shortcut => pane.presenter.recordRevealShortcut(shortcut)
            }
        }
    }

    ZorvelCard {
        width: parent.width
        kicker: "Sync"
        ZorvelRow {
            title: "Sync with iCloud"
            note: pane.presenter.cloudSyncNote
            ZorvelSwitch {
                label: "Sync with iCloud"
                enabled: pane.presenter.cloudSyncSwitchEnabled
                checked: pane.presenter.cloudSync
                onToggled: pane.presenter.setCloudSync(checked)
            }
        }
        ZorvelRule { visible: pane.presenter.syncStatus !== "" }
        ZorvelWideRow {
            visible: pane.presenter.syncStatus !== ""
            Row {
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: pane.presenter.syncStatusWarns ? "exclamationmark.icloud" : "checkmark.icloud"
                    size: 12
                    color: pane.presenter.syncStatusWarns ? Zorvel.honeyInk : Zorvel.ink2
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: pane.presenter.syncStatus
                    textFormat: Text.PlainText
                    font.family: Zorvel.sans
                    font.pixelSize: 11
                    color: pane.presenter.syncStatusWarns ? Zorvel.honeyInk : Zorvel.ink2
                }
            }
        }
    }

    BackupCard {
        id: backupCard
        width: parent.width
        presenter: pane.backup
        onExportRequested: pane.exportRequested()
        onImportRequested: pane.importRequested()
        onHeightChanged: {
            pane.showBackupOutcome();
            pane.revealingOutcome = false;
        }
    }
    // An outcome shows under the card's buttons, at the foot of the pane: scroll it into view once the card
    // has grown to hold it.
    property bool revealingOutcome: false
    Connections {
        target: pane.backup
        function onStatusChanged() {
            pane.revealingOutcome = pane.backup.message !== "";
            Qt.callLater(pane.showBackupOutcome);
        }
    }
    function showBackupOutcome() {
        if (!revealingOutcome)
            return;
        const bottom = backupCard.mapToItem(flickable.contentItem, 0, backupCard.height).y + 32;
        if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = bottom - flickable.height;
    }
}
