import QtQuick
import ZorvelDesign

// The ground of a window whose content another part of the app provides later.
Rectangle {
    property string title
    color: Zorvel.paper
    Text {
        anchors.centerIn: parent
        text: parent.title
        font.family: Zorvel.sans
        font.pixelSize: 13
        color: Zorvel.ink2
    }
}
