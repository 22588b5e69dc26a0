import QtQuick
import ZorvelDesign

// The Triggers pane: the paused notice, the permission banners, what the rules see right now, the rules
// with their live status, and the examples to start from. The rule sheet opens over the window.
ZorvelPane {
    id: pane
    required property var presenter

    title: "Triggers"
    blurb: "Rules that react to your Mac: reveal your hidden items when the battery runs low, switch profiles on the office Wi-Fi, move an icon while an app is open."
    savedAt: presenter.savedAt
    Component.onCompleted: presenter.appeared()

    ZorvelBanner {
        visible: pane.presenter.notice !== ""
        width: parent.width
        symbol: "pause.circle"
        title: "A rule was paused"
        Text {
            width: parent.width
            text: pane.presenter.notice
            textFormat: Text.PlainText
            font.family: Zorvel.sans
            font.pixelSize: 12
            color: Zorvel.ink2
            wrapMode: Text.Wrap
        }
        ZorvelOutlineButton {
            text: "OK"
            onClicked: pane.presenter.dismissNotice()
        }
    }

    Repeater {
        model: pane.presenter.banners
        ZorvelBanner {
            id: banner
            required property var modelData
            required property int index
            width: parent.width
            symbol: modelData.symbol
            title: modelData.title
            Text {
                width: parent.width
                text: banner.modelData.text
                textFormat: Text.PlainText
                font.family: Zorvel.sans
                font.pixelSize: 12
                color: Zorvel.ink2
                wrapMode: Text.Wrap
            }
            ZorvelAccentButton {
                text: banner.modelData.button
                onClicked: pane.presenter.pressBanner(banner.index)
            }
        }
    }

    ZorvelCard {
        width: parent.width
        kicker: "Right Now"
        ZorvelWideRow {
            Flow {
                width: parent.width
                spacing: 18
                Repeater {
                    model: pane.presenter.readout
                    TriggersPill {
                        required property var modelData
                        height: 24
                        text: modelData.text
                        symbol: modelData.symbol
                    }
                }
                ZorvelOutlineButton {
                    visible: pane.presenter.asksForWifiName
                    compact: true
                    text: "Show Wi-Fi Name\u2026"
                    onClicked: pane.presenter.requestLocation()
                    HoverHandler { id: wifiHover }
                    HelpTag {
                        shown: wifiHover.hovered
                        text: "macOS only shares the Wi-Fi network name with apps that have Location access."
                    }
                }
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Focus"
            note: "Only whether a Focus is on. macOS doesn't tell apps which Focus, and a Focus with Share Focus Status off counts as none."
            Item {
                visible: pane.presenter.focusRow.granted
                width: Zorvel.rowFieldWidth
                height: 24
                TriggersPill {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: pane.presenter.focusRow.text
                    symbol: pane.presenter.focusRow.symbol
                }
            }
            ZorvelOutlineButton {
                visible: !pane.presenter.focusRow.granted
                width: Zorvel.rowFieldWidth
                text: pane.presenter.focusRow.text
                onClicked: pane.presenter.requestFocus()
            }
        }
    }

    ZorvelCard {
        width: parent.width
        kicker: pane.presenter.kicker
        ZorvelWideRow {
            visible: pane.presenter.empty
            Item {
                width: parent.width
                height: Math.max(emptyText.implicitHeight, emptyAdd.implicitHeight)
                Text {
                    id: emptyText
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - emptyAdd.width - 12
                    text: "Add a rule and your menu bar reacts on its own."
                    font.family: Zorvel.sans
                    font.pixelSize: 12
                    color: Zorvel.ink2
                    wrapMode: Text.Wrap
                }
                ZorvelAccentButton {
                    id: emptyAdd
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    minWidth: 84
                    text: "Add Rule"
                    onClicked: pane.presenter.addRule()
                }
            }
        }
        Repeater {
            model: pane.presenter.rows
            Column {
                id: entry
                required property int index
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
                required property bool confirmingDelete
                required property string switchHelp
                required property string editLabel
                required property string deleteLabel
                required property string switchLabel
                required property string deleteQuestion
                width: parent.width
                ZorvelRule { visible: entry.index > 0 }
                ZorvelConfirmRow {
                    visible: entry.confirmingDelete
                    question: entry.deleteQuestion
                    note: "A copy is kept in Zorvel's backups folder."
                    action: "Delete"
                    onCancel: pane.presenter.cancelDelete()
                    onConfirm: pane.presenter.confirmDelete()
                }
                TriggersRuleRow {
                    visible: !entry.confirmingDelete
                    presenter: pane.presenter
                    ruleId: entry.ruleId
                    name: entry.name
                    sentence: entry.sentence
                    ruleEnabled: entry.ruleEnabled
                    tag: entry.tag
                    active: entry.active
                    detail: entry.detail
                    button: entry.button
                    testLine: entry.testLine
                    offersFocusSettings: entry.offersFocusSettings
                    switchHelp: entry.switchHelp
                    editLabel: entry.editLabel
                    deleteLabel: entry.deleteLabel
                    switchLabel: entry.switchLabel
                }
            }
        }
        ZorvelRule { visible: !pane.presenter.empty }
        ZorvelWideRow {
            visible: !pane.presenter.empty
            Item {
                width: parent.width
                height: footerAdd.implicitHeight
                ZorvelAccentButton {
                    id: footerAdd
                    anchors.right: parent.right
                    minWidth: 84
                    text: "Add Rule"
                    onClicked: pane.presenter.addRule()
                }
            }
        }
    }

    ZorvelCard {
        width: parent.width
        kicker: "Start From An Example"
        ZorvelWideRow {
            Text {
                width: parent.width
                text: "Each opens a filled-in New Rule sheet. Nothing is saved until you press Add Rule."
                font.family: Zorvel.sans
                font.pixelSize: 11
                color: Zorvel.ink2
                wrapMode: Text.Wrap
            }
        }
        Repeater {
            model: pane.presenter.examples
            Column {
                id: example
                required property var modelData
                required property int index
                width: parent.width
                ZorvelRule {}
                ZorvelRow {
                    title: example.modelData.title
                    note: example.modelData.why
                    slot: 96
                    ZorvelOutlineButton {
                        minWidth: 84
                        text: "Fill It In\u2026"
                        onClicked: pane.presenter.fillIn(example.index)
                    }
                }
            }
        }
    }
}
