import QtQuick
import ZorvelDesign

// Zorvel's icon as the app's own windows draw it: the honey tile with the bar mark.
Rectangle {
    property real size: 24
    width: size
    height: size
    radius: size * 0.22
    color: Zorvel.honey
    Accessible.ignored: true
    SymbolIcon {
        anchors.centerIn: parent
        name: "line.3.horizontal.decrease"
        size: parent.size * 0.6
        color: Zorvel.inkOnHoney
    }
}
