import QtQuick

// The standard frame of a task window: a title strip, the content, and a footer strip.
Rectangle {
    id: frame
    property string title
    default property alias content: body.data
    property alias footer: footerArea.data
    color: Zorvel.paper
    implicitWidth: 480
    implicitHeight: titleStrip.height + body.childrenRect.height + footerStrip.height

    Item {
        id: titleStrip
        width: parent.width
        height: 36
        Text {
            anchors.centerIn: parent
            text: frame.title
            font.family: Zorvel.sans
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Zorvel.ink2
        }
    }
    Item {
        id: body
        anchors.top: titleStrip.bottom
        width: parent.width
        height: childrenRect.height
    }
    Rectangle {
        id: footerStrip
        anchors.top: body.bottom
        width: parent.width
        height: 60
        color: Zorvel.paper2
        Rectangle { width: parent.width; height: 1; color: Zorvel.line }
        Item {
            id: footerArea
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
        }
    }
}
