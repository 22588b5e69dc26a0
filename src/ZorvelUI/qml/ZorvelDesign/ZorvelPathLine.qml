import QtQuick

// One line with a file's path, its icon, and a "Show in Finder" button.
Rectangle {
    id: line
    property string path
    property real buttonWidth: 128
    signal reveal()
    implicitHeight: 34
    implicitWidth: 360
    radius: Zorvel.rowRadius
    color: Zorvel.card
    border.color: Zorvel.cardLine

    SymbolIcon {
        id: icon
        name: "folder"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        color: Zorvel.ink2
    }
    Text {
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: button.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: line.path
        elide: Text.ElideMiddle
        font.family: Zorvel.mono
        font.pixelSize: 10
        color: Zorvel.ink2
    }
    ZorvelOutlineButton {
        id: button
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        compact: true
        minWidth: line.buttonWidth
        text: "Show in Finder"
        onClicked: line.reveal()
    }
}
