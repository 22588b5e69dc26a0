import QtQuick
import ZorvelDesign

// One saved profile: whether it is active, its name (or the rename field) and summary, Switch, its hot
// key, and the menu of what else can be done with it.
Item {
    id: row
    required property var presenter
    property string profileId
    property string name
    property string summary
    property bool active
    property string lookAction
    property var shortcut: null
    property string problem
    property bool renaming
    property string moreHelp
    property string moreLabel

    // The rename field gives the keyboard back to the row's menu when it goes.
    onRenamingChanged: if (!renaming && renameField.activeFocus) moreMenu.forceActiveFocus(Qt.OtherFocusReason)

    width: parent ? parent.width : 640
    implicitHeight: Math.max(texts.implicitHeight, recorder.implicitHeight, 24) + 22

    SymbolIcon {
        id: mark
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        name: row.active ? "checkmark.circle.fill" : "circle"
        size: 13
        color: row.active ? Zorvel.honeyInk : Zorvel.alpha(Zorvel.ink2, 0.6)
    }
    Column {
        id: texts
        x: mark.x + mark.width + 12
        width: trailing.x - x - 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ZorvelTextField {
            id: renameField
            visible: row.renaming
            title: "Profile name"
            prompt: "Name"
            width: Math.min(200, parent.width)
            text: row.presenter.renameText
            onTextChanged: if (row.renaming) row.presenter.renameText = text
            onSubmitted: row.presenter.commitRename()
            onCancelled: row.presenter.cancelRename()
            onVisibleChanged: if (visible) focused = true
        }
        Text {
            id: nameText
            visible: !row.renaming
            width: parent.width
            text: row.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Zorvel.sans
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Zorvel.ink
            MouseArea {
                id: nameHover
                anchors.fill: parent
                hoverEnabled: nameText.truncated
                acceptedButtons: Qt.NoButton
            }
            HelpTag {
                shown: nameHover.containsMouse && nameText.truncated
                text: row.name
            }
        }
        Text {
            width: parent.width
            text: row.summary
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: Zorvel.mono
            font.pixelSize: 10
            color: Zorvel.ink2
        }
    }
    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        Item {
            width: Math.max(62, switchButton.implicitWidth)
            height: switchButton.implicitHeight
            anchors.verticalCenter: parent.verticalCenter
            Text {
                visible: row.active
                anchors.verticalCenter: parent.verticalCenter
                text: "ACTIVE"
                font.family: Zorvel.mono
                font.pixelSize: 10
                font.weight: Font.DemiBold
                font.letterSpacing: 0.8
                color: Zorvel.honeyInk
            }
            ZorvelOutlineButton {
                id: switchButton
                visible: !row.active
                anchors.right: parent.right
                text: "Switch"
                onClicked: row.presenter.switchTo(row.profileId)
            }
        }
        ShortcutRecorder {
            id: recorder
            width: 244
            anchors.verticalCenter: parent.verticalCenter
            current: row.shortcut
            defaultDisplay: "Add Hotkey"
            refusal: shortcut => row.presenter.shortcutRefusal(row.profileId, shortcut)
            problem: row.problem
            onRecorded: shortcut => row.presenter.recordShortcut(row.profileId, shortcut)
        }
        ActionMenu {
            id: moreMenu
            anchors.verticalCenter: parent.verticalCenter
            label: row.moreLabel
            help: row.moreHelp
            items: [{ title: "Replace with Current Layout", action: "replace" },
                    { title: row.lookAction, action: "look" },
                    { title: "Rename", action: "rename" },
                    { divider: true },
                    { title: "Delete…", action: "delete", destructive: true }]
            onTriggered: action => {
                switch (action) {
                case "replace": row.presenter.replaceWithCurrentLayout(row.profileId); break;
                case "look": row.presenter.toggleRemembersLook(row.profileId); break;
                case "rename": row.presenter.startRename(row.profileId); break;
                case "delete": row.presenter.askDelete(row.profileId); break;
                }
            }
        }
    }
}
