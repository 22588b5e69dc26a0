import QtQuick
import ZorvelDesign

// One rule of the Triggers pane: its name, its sentence, its live status with at most one button, and the
// edit, delete and on/off controls.
Item {
    id: row
    required property var presenter
    required property string ruleId
    required property string name
    required property string sentence
    required property bool ruleEnabled
    required property string tag
    required property bool active
    required property string detail
    required property string button
    required property string testLine
    required property bool offersFocusSettings
    required property string switchHelp
    required property string editLabel
    required property string deleteLabel
    required property string switchLabel

    width: parent ? parent.width : 640
    implicitHeight: texts.implicitHeight + 22

    Column {
        id: texts
        x: 16
        y: 11
        width: parent.width - 32 - controls.width - 12
        spacing: 3
        Text {
            width: parent.width
            text: row.name
            textFormat: Text.PlainText
            font.family: Zorvel.sans
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Zorvel.ink
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: row.sentence
            textFormat: Text.PlainText
            font.family: Zorvel.sans
            font.pixelSize: 11
            color: Zorvel.ink2
            wrapMode: Text.Wrap
        }
        Column {
            width: parent.width
            topPadding: 2
            spacing: 6
            Flow {
                width: parent.width
                spacing: 6
                TriggersStatusTag {
                    text: row.tag
                    active: row.active
                }
                Text {
                    visible: row.detail !== ""
                    width: Math.min(implicitWidth, parent.width)
                    text: row.detail
                    textFormat: Text.PlainText
                    font.family: Zorvel.sans
                    font.pixelSize: 11
                    color: Zorvel.ink2
                    wrapMode: Text.Wrap
                }
                Item {
                    visible: row.button !== ""
                    width: statusButton.implicitWidth + 2
                    height: statusButton.implicitHeight
                    ZorvelOutlineButton {
                        id: statusButton
                        x: 2
                        compact: true
                        text: row.button
                        onClicked: row.presenter.pressRowButton(row.ruleId)
                    }
                }
            }
            Flow {
                visible: row.testLine !== ""
                width: parent.width
                spacing: 8
                Text {
                    width: Math.min(implicitWidth, parent.width)
                    text: row.testLine
                    textFormat: Text.PlainText
                    font.family: Zorvel.sans
                    font.pixelSize: 11
                    color: Zorvel.ink2
                    wrapMode: Text.Wrap
                }
                ZorvelOutlineButton {
                    visible: row.offersFocusSettings
                    compact: true
                    text: "Open Focus Settings"
                    onClicked: row.presenter.openFocusSettings()
                }
            }
        }
    }
    Row {
        id: controls
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        spacing: (width - edit.width - trash.width - toggle.width) / 2
        TriggersSymbolButton {
            id: edit
            anchors.verticalCenter: parent.verticalCenter
            symbol: "pencil"
            label: row.editLabel
            onClicked: row.presenter.edit(row.ruleId)
        }
        TriggersSymbolButton {
            id: trash
            anchors.verticalCenter: parent.verticalCenter
            symbol: "trash"
            label: row.deleteLabel
            onClicked: row.presenter.askDelete(row.ruleId)
        }
        ZorvelSwitch {
            id: toggle
            anchors.verticalCenter: parent.verticalCenter
            label: row.switchLabel
            checked: row.ruleEnabled
            onToggled: row.presenter.setEnabled(row.ruleId, checked)
            HoverHandler { id: switchHover }
            HelpTag {
                shown: switchHover.hovered
                text: row.switchHelp
            }
        }
    }
}
