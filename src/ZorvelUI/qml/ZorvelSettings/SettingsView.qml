import QtQuick
import ZorvelDesign

// The Settings window's content: the rail, the pane on screen with its guide strip, and the guide card and
// import question as sheets. Every text and rule comes from the presenters; this only lays them out.
FocusScope {
    id: view
    required property var root
    required property var general
    required property var backup
    required property var profiles
    required property var problems
    required property var about
    required property var updates
    required property var search
    required property var arrange
    required property var style
    required property var spacing
    required property var triggers
    // The paper the panes sit on.
    readonly property color ground: Zorvel.paper
    // Asks the window to close (Escape that nothing else took).
    signal closeRequested()
    // Asks the window for a save panel (export) or an open panel (import).
    signal exportRequested()
    signal importRequested()
    // The shell's window, which answers those asks.
    property QtObject controller: null
    onCloseRequested: if (controller) controller.close()
    onExportRequested: if (controller) controller.exportSetup()
    onImportRequested: if (controller) controller.importSetup()

    implicitWidth: 980
    implicitHeight: 700
    focus: true

    // Links opened inside the window: settings links switch the pane in place, the rest go to the system.
    function handleLink(url) { return view.root.handleLink(url); }

    Keys.onEscapePressed: view.closeRequested()
    Shortcut {
        sequences: ["Ctrl+?", "Ctrl+Shift+?", "Ctrl+Shift+/"]
        enabled: view.root.enabled && !guideSheet.open && !importSheet.open && !ruleSheet.open
        onActivated: view.root.openGuide()
    }

    // The window has no title bar of its own to drag: its background moves it.
    ZorvelWindowDrag {
        anchors.fill: parent
        enabled: view.root.enabled
    }
    Row {
        anchors.fill: parent
        enabled: view.root.enabled
        SettingsRail {
            id: rail
            height: parent.height
            rows: view.root.rail
            current: view.root.pane
            versionLine: view.root.versionLine
            onChosen: pane => view.root.choose(pane)
        }
        Rectangle {
            width: parent.width - rail.width
            height: parent.height
            color: view.ground
            Loader {
                id: paneLoader
                objectName: "paneArea"
                width: parent.width
                height: parent.height - strip.height
                sourceComponent: {
                    switch (view.root.pane) {
                    case "general": return generalPane;
                    case "arrange": return arrangePane;
                    case "profiles": return profilesPane;
                    case "appearance": return stylePane;
                    case "spacing": return spacingPane;
                    case "about": return aboutPane;
                    case "search": return searchPane;
                    case "triggers": return triggersPane;
                    default: return emptyPane;
                    }
                }
            }
            GuideStrip {
                id: strip
                anchors.bottom: parent.bottom
                width: parent.width
                blurb: view.root.blurb
                onOpenGuide: view.root.openGuide()
            }
        }
    }

    Component {
        id: generalPane
        GeneralPane {
            presenter: view.general
            backup: view.backup
            problems: view.problems
            index: view.root.paneNumber
            total: view.root.paneCount
            onExportRequested: view.exportRequested()
            onImportRequested: view.importRequested()
        }
    }
    Component {
        id: arrangePane
        ArrangePane {
            presenter: view.arrange
            index: view.root.paneNumber
            total: view.root.paneCount
        }
    }
    Component {
        id: stylePane
        StylePane {
            presenter: view.style
            index: view.root.paneNumber
            total: view.root.paneCount
        }
    }
    Component {
        id: spacingPane
        SpacingPane {
            presenter: view.spacing
            index: view.root.paneNumber
            total: view.root.paneCount
        }
    }
    Component {
        id: profilesPane
        ProfilesPane {
            presenter: view.profiles
            index: view.root.paneNumber
            total: view.root.paneCount
        }
    }
    Component {
        id: aboutPane
        AboutPane {
            presenter: view.about
            updates: view.updates
            index: view.root.paneNumber
            total: view.root.paneCount
        }
    }
    Component {
        id: searchPane
        SearchPane {
            presenter: view.search
            index: view.root.paneNumber
            total: view.root.paneCount
        }
    }
    Component {
        id: triggersPane
        TriggersPane {
            presenter: view.triggers
            index: view.root.paneNumber
            total: view.root.paneCount
        }
    }
    Component {
        id: emptyPane
        EmptyPane {
            index: view.root.paneNumber
            total: view.root.paneCount
            title: view.root.rail[view.root.paneNumber - 1].title
        }
    }

    InWindowSheet {
        id: guideSheet
        open: view.root.guidePane !== ""
        onCancelled: view.root.guideDone()
        GuideCard {
            guide: view.root.guide
            onDone: view.root.guideDone()
        }
    }
    InWindowSheet {
        id: ruleSheet
        open: view.triggers.builder !== null
        sheetWidth: 780
        onCancelled: view.triggers.builder.cancel()
        Loader {
            active: ruleSheet.open
            focus: true
            sourceComponent: TriggersSheet {
                focus: true
                builder: view.triggers.builder
                maxScrollHeight: view.height - 56 - chromeHeight
            }
        }
    }
    InWindowSheet {
        id: importSheet
        open: view.backup.confirmingImport
        sheetWidth: 440
        onCancelled: view.backup.cancelImport()
        ImportSheet {
            question: view.backup.importQuestion
            body: view.backup.importBody
            onReplace: view.backup.replaceSetup()
            onCancel: view.backup.cancelImport()
        }
    }
}
