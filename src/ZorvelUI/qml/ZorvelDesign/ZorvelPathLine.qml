import QtQuick
import ZorvelDesign

// One line with a file's path, its icon, and a "Show in Finder" button. The button runs `reveal` when one is
// given, and otherwise selects the path in the Finder.
Rectangle {
    id: line
    property string path
    property real buttonWidth: 128
    property var reveal: null
    implicitHeight: 36
    implicitWidth: 360
    radius: Zorvel.rowRadius
    color: Zorvel.paper2
    border.color: Zorvel.line2

    function showInFinder() {
        if (typeof reveal === "function")
            reveal();
        else
            ZorvelWorkspace.selectFiles([path]);
    }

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
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        font.family: Zorvel.mono
        font.pixelSize: 11
        color: Zorvel.ink2
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    ZorvelOutlineButton {
        id: button
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        compact: true
        minWidth: line.buttonWidth
        text: "Show in Finder"
        onClicked: line.showInFinder()
    }
}
