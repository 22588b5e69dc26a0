import QtQuick
import ZorvelDesign

// A Settings pane built only from the design system's pieces, for the gallery's pictures: just saved, its
// content running past the bottom edge into the fade.
Rectangle {
    width: 686
    height: 620
    color: Zorvel.paper

    ZorvelPane {
        id: pane
        anchors.fill: parent
        Component.onCompleted: pane.savedAt = new Date()
        index: 1
        total: 8
        title: "General"
        blurb: "Choose how Zorvel launches, reveals items with {⌥⌘S}, and applies your layout."

        ZorvelBanner {
            symbol: "exclamationmark.triangle"
            title: "Zorvel couldn't save your settings"
            ZorvelKeysText {
                width: parent.width
                text: "The disk is full. Zorvel keeps your changes and tries again when you press {Return}."
            }
            ZorvelOutlineButton { text: "Try Again" }
        }
        ZorvelCard {
            width: parent.width
            kicker: "Launch and reveal"
            ZorvelRow {
                title: "Open at login"
                note: "Starts quietly in the menu bar."
                ZorvelSwitch { label: "Open at login"; checked: true }
            }
            ZorvelRule {}
            ZorvelRow {
                title: "Reveal shortcut"
                note: "Press {option} as well to include Always Hidden."
                slot: Zorvel.rowFieldWidth
                ZorvelTextField { title: "Reveal shortcut"; text: "⌥⌘S"; width: Zorvel.rowFieldWidth }
            }
            ZorvelRule {}
            ZorvelRow {
                title: "Hide again after"
                ZorvelValue { text: "5 s"; anchors.verticalCenter: parent.verticalCenter }
                ZorvelOutlineButton { text: "Reset"; compact: true }
            }
            ZorvelRule {}
            ZorvelWideRow {
                ZorvelKeysText {
                    width: parent.width
                    text: "Another Mac runs a newer version of Zorvel: update this Mac to keep syncing."
                    size: 11
                }
            }
        }
        ZorvelNote {
            text: "Settings sync through iCloud when it is on. {command+,} opens this window from anywhere."
        }
        ZorvelCard {
            width: parent.width
            kicker: "Backup"
            ZorvelRow {
                title: "Settings file"
                note: "One file with your layout, profiles and rules."
                ZorvelOutlineButton { text: "Import…"; column: true }
                ZorvelAccentButton { text: "Export…"; column: true }
            }
            ZorvelRule {}
            ZorvelConfirmRow {
                question: "Replace your setup with the imported one?"
                note: "Zorvel keeps a backup of the current one."
                action: "Replace"
            }
        }
    }
}
