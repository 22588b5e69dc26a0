import QtQuick
import ZorvelDesign

// The brand strip across the top of a window with a hidden title bar: the app's icon and name on the dark
// band, clear of the window's buttons, over a honey line.
Column {
    id: strip
    // The app's icon; an empty square when there is none.
    property url icon
    width: parent ? parent.width : 0

    Rectangle {
        width: parent.width
        height: 32
        color: Zorvel.espresso
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 44
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                source: strip.icon
                sourceSize: Qt.size(36, 36)
                fillMode: Image.PreserveAspectFit
                smooth: true
                Accessible.ignored: true
                // Where the app has no icon, its place stays marked.
                Rectangle {
                    visible: strip.icon.toString() === ""
                    anchors.fill: parent
                    radius: 4
                    color: "transparent"
                    border.width: 1
                    border.color: Zorvel.alpha(Zorvel.inkOnEspresso, 0.45)
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Zorvel"
                font.family: Zorvel.sans
                font.pixelSize: 13
                font.weight: Font.Bold
                color: Zorvel.inkOnEspresso
            }
        }
    }
    Rectangle {
        width: parent.width
        height: 2
        color: Zorvel.honey
    }
}
