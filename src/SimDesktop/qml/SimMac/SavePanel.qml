import QtQuick
import ZorvelDesign

// The Mac's save sheet: the panel's message, the name to save as, the folder it goes into and the two
// buttons. The chevron beside the folder opens the browser, where the folder's files are listed and a
// double-click opens a folder. Return saves (from the name field too), Escape cancels.
Rectangle {
    id: sheet
    required property QtObject panel
    property bool expanded: false
    readonly property real labelWidth: 74

    implicitWidth: expanded ? 720 : 520
    implicitHeight: column.implicitHeight + 40
    color: Zorvel.paper
    border.width: 1
    border.color: Zorvel.line2
    radius: 12
    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: "Save"
    Keys.onEscapePressed: panel.cancel()

    ZorvelWindowDrag {
        anchors.fill: parent
    }
    Column {
        id: column
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 12

        Text {
            objectName: "message"
            width: parent.width
            visible: text !== ""
            text: sheet.panel.message
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Zorvel.sans
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Zorvel.ink
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Row {
                spacing: 10
                Text {
                    width: sheet.labelWidth
                    height: nameField.height
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    text: "Save As:"
                    font.family: Zorvel.sans
                    font.pixelSize: 13
                    color: Zorvel.ink
                }
                ZorvelTextField {
                    id: nameField
                    objectName: "nameField"
                    title: "Save As"
                    width: 300
                    persistentSelection: true
                    text: sheet.panel.name
                    onTextEdited: sheet.panel.name = text
                    onSubmitted: sheet.panel.confirm()
                    onCancelled: sheet.panel.cancel()
                    // The name without its extension is selected, ready to be typed over.
                    Component.onCompleted: {
                        const dot = text.lastIndexOf(".");
                        select(0, dot > 0 ? dot : text.length);
                        forceActiveFocus();
                    }
                }
            }
            Row {
                spacing: 10
                Text {
                    width: sheet.labelWidth
                    height: where.height
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    text: "Where:"
                    font.family: Zorvel.sans
                    font.pixelSize: 13
                    color: Zorvel.ink
                }
                FolderMenu {
                    id: where
                    objectName: "whereMenu"
                    width: 262
                    places: sheet.panel.places
                    current: sheet.panel.folder
                    currentLabel: sheet.panel.folderName
                    onChosen: value => sheet.panel.goTo(value)
                }
                ZorvelOutlineButton {
                    objectName: "browseButton"
                    width: 28
                    height: 28
                    leftPadding: 0
                    rightPadding: 0
                    Accessible.name: sheet.expanded ? "Hide the folder's files" : "Show the folder's files"
                    onClicked: sheet.expanded = !sheet.expanded
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: "chevron.down"
                        size: 14
                        color: Zorvel.ink
                        rotation: sheet.expanded ? 180 : 0
                    }
                }
            }
        }
        Text {
            objectName: "problem"
            width: parent.width
            visible: text !== ""
            text: sheet.panel.problem
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Zorvel.sans
            font.pixelSize: 11
            color: Zorvel.danger
        }
        Rectangle {
            visible: sheet.expanded
            width: parent.width
            height: 300
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: Zorvel.line2
            clip: true
            FileList {
                anchors.fill: parent
                anchors.margins: 1
                panel: sheet.panel
            }
        }
        Item {
            width: parent.width
            height: 30
            Row {
                anchors.right: parent.right
                spacing: 10
                ZorvelOutlineButton {
                    objectName: "cancelButton"
                    text: "Cancel"
                    minWidth: 96
                    isCancel: true
                    // While the question is up, Escape is its own.
                    enabled: sheet.panel.replaceQuestion === ""
                    onClicked: sheet.panel.cancel()
                }
                ZorvelAccentButton {
                    objectName: "confirmButton"
                    text: sheet.panel.prompt
                    minWidth: 96
                    isDefault: true
                    enabled: sheet.panel.canConfirm
                    onClicked: sheet.panel.confirm()
                }
            }
        }
    }
    ReplaceQuestion {
        panel: sheet.panel
        onAskingChanged: if (!asking) nameField.forceActiveFocus()
    }
}
