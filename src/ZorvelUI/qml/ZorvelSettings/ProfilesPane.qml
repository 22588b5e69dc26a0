import QtQuick
import ZorvelDesign

// The Profiles pane: save the lanes as a named profile, then switch, give a hot key, keep the look,
// refresh, rename or delete each saved one.
ZorvelPane {
    id: pane
    required property var presenter

    title: "Profiles"
    blurb: "Save the lanes as they are now, then switch between saved layouts here, from Zorvel's menu, or with a trigger."
    savedAt: presenter.savedAt
    Component.onCompleted: presenter.appeared()

    ZorvelCard {
        width: parent.width
        kicker: "New Profile"
        ZorvelRow {
            title: "Save the current layout as"
            slot: Zorvel.rowWideWidth
            ZorvelTextField {
                id: nameField
                title: "Profile name"
                width: 200
                prompt: "Work"
                acceptsPrompt: true
                text: pane.presenter.newName
                onTextChanged: pane.presenter.newName = text
                onSubmitted: pane.presenter.save()
            }
            ZorvelAccentButton {
                text: "Save Profile"
                column: true
                enabled: pane.presenter.canSave
                onClicked: pane.presenter.save()
            }
        }
    }

    ZorvelCard {
        width: parent.width
        kicker: pane.presenter.kicker
        ZorvelWideRow {
            visible: pane.presenter.empty
            ZorvelProse {
                width: parent.width
                font.pixelSize: 12
                parts: pane.presenter.emptyText
            }
        }
        Repeater {
            model: pane.presenter.rows
            Column {
                id: entry
                required property int index
                required property string profileId
                required property string name
                required property string summary
                required property bool active
                required property string lookAction
                required property var shortcut
                required property string problem
                required property bool renaming
                required property bool confirmingDelete
                required property string moreHelp
                required property string moreLabel
                required property string deleteQuestion
                width: parent.width
                ZorvelRule { visible: entry.index > 0 }
                ZorvelConfirmRow {
                    visible: entry.confirmingDelete
                    question: entry.deleteQuestion
                    note: "Its layout and hotkey go with it. A copy is kept in Zorvel's backups folder."
                    action: "Delete"
                    onCancel: pane.presenter.cancelDelete()
                    onConfirm: pane.presenter.confirmDelete()
                }
                ProfileRow {
                    visible: !entry.confirmingDelete
                    presenter: pane.presenter
                    profileId: entry.profileId
                    name: entry.name
                    summary: entry.summary
                    active: entry.active
                    lookAction: entry.lookAction
                    shortcut: entry.shortcut
                    problem: entry.problem
                    renaming: entry.renaming
                    moreHelp: entry.moreHelp
                    moreLabel: entry.moreLabel
                }
            }
        }
    }
}
