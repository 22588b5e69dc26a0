import QtQuick
import ZorvelDesign

// The Search pane: the search shortcut, and an alias and a hot key for each item in the bar.
ZorvelPane {
    id: pane
    required property var presenter

    title: "Search"
    savedAt: presenter.savedAt
    Component.onCompleted: presenter.appeared()

    ZorvelCard {
        width: parent.width
        kicker: "Shortcut"
        ZorvelRow {
            title: "Open search"
            note: "Type part of a name, then press {Return} to open it."
            slot: 300
            ShortcutRecorder {
                width: 300
                current: pane.presenter.searchShortcut
                defaultDisplay: "⌥⌘F"
                refusal: shortcut => pane.presenter.searchShortcutRefusal(shortcut)
                problem: pane.presenter.searchShortcutProblem
                onRecorded: shortcut => pane.presenter.recordSearchShortcut(shortcut)
            }
        }
    }

    ZorvelCard {
        width: parent.width
        kicker: "Aliases and Hotkeys"
        ZorvelWideRow {
            visible: pane.presenter.rowKeys.length === 0
            ZorvelProse {
                width: parent.width
                font.pixelSize: 12
                parts: pane.presenter.emptyText
            }
        }
        Repeater {
            model: pane.presenter.rowKeys
            Column {
                id: entry
                required property int index
                readonly property var row: pane.presenter.rows[index] || ({})
                width: parent.width
                ZorvelRule { visible: entry.index > 0 }
                ZorvelRow {
                    title: entry.row.title || ""
                    slot: 382
                    // A template picture is drawn in the ink of the pane's appearance, as the bar draws it.
                    icon: !entry.row.icon || !entry.row.icon.source ? ""
                          : entry.row.icon.template ? entry.row.icon.source + "/" + String(Zorvel.ink).substring(1)
                          : entry.row.icon.source
                    symbol: entry.row.icon ? entry.row.icon.symbol : ""
                    ZorvelTextField {
                        width: 130
                        title: entry.row.aliasTitle || ""
                        text: entry.row.alias || ""
                        prompt: entry.row.prompt || ""
                        acceptsPrompt: entry.row.acceptsPrompt || false
                        onTextChanged: if (text !== (entry.row.alias || "")) pane.presenter.setAlias(entry.row.key, text)
                    }
                    ShortcutRecorder {
                        width: 244
                        current: entry.row.hotkey || null
                        defaultDisplay: "Add Hotkey"
                        refusal: shortcut => pane.presenter.itemHotkeyRefusal(entry.row.key, shortcut)
                        problem: entry.row.hotkeyProblem || ""
                        onRecorded: shortcut => pane.presenter.recordItemHotkey(entry.row.key, shortcut)
                    }
                }
            }
        }
    }

    ZorvelNote {
        width: parent.width
        text: pane.presenter.note
    }
}
