import QtQuick
import ZorvelDesign

// One line with a file's path, its icon, and a "Show in Finder" button. The button runs `reveal` when one is
// given, and otherwise selects the path in the Finder. A path longer than the line is shortened in the middle
// of its folder part; the file's own name stays whole.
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
    Item {
        id: shown
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: button.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        height: name.implicitHeight
        readonly property int nameStart: line.path.lastIndexOf("/") + 1
        Accessible.role: Accessible.StaticText
        Accessible.name: line.path

        Text {
            id: folder
            width: Math.max(0, shown.width - name.width)
            text: line.path.slice(0, shown.nameStart)
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font: name.font
            color: Zorvel.ink2
            Accessible.ignored: true
        }
        Text {
            id: name
            x: Math.min(folder.contentWidth, folder.width)
            width: Math.min(implicitWidth, shown.width)
            text: line.path.slice(shown.nameStart)
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.family: Zorvel.mono
            font.pixelSize: 11
            color: Zorvel.ink2
            Accessible.ignored: true
        }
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
