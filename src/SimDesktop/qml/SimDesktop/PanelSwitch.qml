import QtQuick
import ZorvelDesign

// One on/off line of the panel.
Item {
    id: line
    property string label
    property bool on: false
    signal toggled(bool on)
    width: parent ? parent.width : 240
    height: 28
    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checked: on

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: line.label
        font.family: Zorvel.sans
        font.pointSize: 11
        color: Zorvel.ink
    }
    Rectangle {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 20
        radius: 10
        color: line.on ? Zorvel.honey : Zorvel.line
        Rectangle {
            x: line.on ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: 8
            color: Zorvel.card
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: line.toggled(!line.on)
    }
}
