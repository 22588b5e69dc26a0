import QtQuick
import ZorvelDesign

// The Backup card: export, import and restore, then the latest outcome, linked to its file when it has one.
ZorvelCard {
    id: card
    required property var presenter
    signal exportRequested()
    signal importRequested()

    kicker: "Backup"
    ZorvelRow {
        title: "Export your setup"
        note: "Writes one file with your layouts, profiles, rules, and portable settings."
        ZorvelOutlineButton {
            text: "Export…"
            column: true
            onClicked: card.exportRequested()
        }
    }
    ZorvelRule {}
    ZorvelRow {
        title: "Import a setup"
        note: "Replaces your current setup. Zorvel asks first and keeps a backup."
        ZorvelOutlineButton {
            text: "Import…"
            column: true
            onClicked: card.importRequested()
        }
    }
    ZorvelRule {}
    ZorvelRow {
        title: "Restore the last layout"
        note: "Puts the menu bar back as it was before the latest change. Press again to swap back."
        ZorvelOutlineButton {
            text: "Restore"
            column: true
            onClicked: card.presenter.restoreLayout()
        }
    }
    ZorvelRule {
        visible: card.presenter.message !== ""
    }
    ZorvelRow {
        visible: card.presenter.message !== "" && card.presenter.linkedFile === ""
        title: card.presenter.message
    }
    ZorvelPathRow {
        visible: card.presenter.linkedFile !== ""
        title: card.presenter.message
        path: card.presenter.linkedFile
    }
}
