import QtQuick
import ZorvelDesign

// The Mac's open panel: the folder menu on top, the folder's files in a list under it (no sidebar), the file
// offered first already chosen, and Cancel and Open. A greyed file cannot be chosen; Open on a folder goes
// into it. Return opens, Escape cancels.
Rectangle {
    id: panelView
    required property QtObject panel

    implicitWidth: 720
    implicitHeight: 460
    color: Zorvel.paper
    border.width: 1
    border.color: Zorvel.line2
    radius: 12
    Accessible.role: Accessible.Dialog
    Accessible.name: "Open"
    Keys.onEscapePressed: panel.cancel()

    ZorvelWindowDrag {
        anchors.fill: parent
    }
    Column {
        id: top
        x: 20
        y: 16
        width: parent.width - 40
        spacing: 10
        Text {
            objectName: "message"
            width: parent.width
            visible: text !== ""
            text: panelView.panel.message
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Zorvel.sans
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Zorvel.ink
        }
        FolderMenu {
            objectName: "folderMenu"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            title: "Folder"
            places: panelView.panel.places
            current: panelView.panel.folder
            currentLabel: panelView.panel.folderName
            onChosen: value => panelView.panel.goTo(value)
        }
    }
    Rectangle {
        id: well
        x: 20
        anchors.top: top.bottom
        anchors.topMargin: 12
        anchors.bottom: buttons.top
        anchors.bottomMargin: 14
        width: parent.width - 40
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: Zorvel.line2
        clip: true
        FileList {
            id: list
            anchors.fill: parent
            anchors.margins: 1
            panel: panelView.panel
            focus: true
            Component.onCompleted: forceActiveFocus()
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        spacing: 10
        ZorvelOutlineButton {
            objectName: "cancelButton"
            text: "Cancel"
            minWidth: 96
            isCancel: true
            onClicked: panelView.panel.cancel()
        }
        ZorvelAccentButton {
            objectName: "confirmButton"
            text: panelView.panel.prompt
            minWidth: 96
            isDefault: true
            enabled: panelView.panel.canConfirm
            onClicked: panelView.panel.confirm()
        }
    }
}
