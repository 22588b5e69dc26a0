import QtQuick
import ZorvelDesign

// The line between groups of a menu card's entries.
Item {
    height: 9
    Accessible.role: Accessible.Separator
    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 12
        height: 1
        color: Zorvel.line
    }
}
