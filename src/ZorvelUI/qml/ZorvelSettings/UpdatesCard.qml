import QtQuick
import ZorvelDesign

// The Updates card: the last check's result, an offered version, and the automatic-update switches.
ZorvelCard {
    id: card
    required property var presenter

    kicker: "Updates"
    UpdateRow {
        symbol: card.presenter.statusSymbol
        title: card.presenter.statusTitle
        note: card.presenter.statusNote
        ZorvelOutlineButton {
            text: "Check Now"
            column: true
            enabled: card.presenter.canCheck
            onClicked: card.presenter.checkNow()
        }
    }
    ZorvelRule { visible: card.presenter.offered }
    UpdateRow {
        visible: card.presenter.offered
        symbol: "arrow.down.circle.fill"
        filled: true
        title: card.presenter.offerTitle
        note: card.presenter.offerNote
        ZorvelLink {
            visible: card.presenter.releaseNotesUrl !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: "Release Notes"
            url: card.presenter.releaseNotesUrl
            size: 12
        }
        ZorvelAccentButton {
            text: card.presenter.installTitle
            column: true
            enabled: card.presenter.canInstall
            onClicked: card.presenter.install()
        }
    }
    ZorvelRule { visible: card.presenter.showsPreferences }
    ZorvelRow {
        visible: card.presenter.showsPreferences
        title: "Check for updates automatically"
        note: "Once a day."
        ZorvelSwitch {
            label: "Check for updates automatically"
            checked: card.presenter.checksAutomatically
            onToggled: card.presenter.setChecksAutomatically(checked)
        }
    }
    ZorvelRule { visible: card.presenter.showsPreferences }
    ZorvelRow {
        visible: card.presenter.showsPreferences
        title: "Download updates automatically"
        note: card.presenter.downloadsNote
        ZorvelSwitch {
            label: "Download updates automatically"
            enabled: card.presenter.checksAutomatically
            checked: card.presenter.downloadsAutomatically
            onToggled: card.presenter.setDownloadsAutomatically(checked)
        }
    }
    ZorvelRule { visible: card.presenter.showsPreferences }
    ZorvelRow {
        visible: card.presenter.showsPreferences
        title: "Install updates automatically"
        note: card.presenter.installsNote
        ZorvelSwitch {
            label: "Install updates automatically"
            enabled: card.presenter.checksAutomatically && card.presenter.downloadsAutomatically
            checked: card.presenter.installsAutomatically
            onToggled: card.presenter.setInstallsAutomatically(checked)
        }
    }
}
