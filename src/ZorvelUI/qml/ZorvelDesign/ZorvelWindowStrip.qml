import QtQuick
import ZorvelDesign

// The brand strip across the top of a window with a hidden title bar: the app's mark and name on the dark
// band, clear of the window's buttons, over a honey line. The mark is drawn as About and the rail draw it, so
// every window shows the same icon whatever the Mac has on file for the app.
Column {
    id: strip
    width: parent ? parent.width : 0

    Rectangle {
        width: parent.width
        height: 32
        color: Zorvel.espresso
        Row {
            objectName: "windowStripBrand"
            anchors.left: parent.left
            // Past the close, minimise and zoom buttons, which end 66 points in.
            anchors.leftMargin: 78
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            AppMark {
                anchors.verticalCenter: parent.verticalCenter
                size: 18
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
