import QtQuick
import ZorvelDesign

// The standard frame of a task window on the paper ground: a header with the title and an optional
// accessory at its trailing end, the content, and a footer strip. The window moves when dragged by its
// background.
Rectangle {
    id: frame
    property string title
    default property alias content: body.data
    // Items at the header's trailing end (a status tag, a small button).
    property alias accessory: accessoryRow.data
    property alias footer: footerArea.data
    color: Zorvel.paper
    implicitWidth: 480
    implicitHeight: header.height + body.childrenRect.height + footerStrip.height

    ZorvelWindowDrag {
        anchors.fill: parent
    }
    Item {
        id: header
        width: parent.width
        height: 36
        Text {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * (accessoryRow.width + 28))
            horizontalAlignment: Text.AlignHCenter
            text: frame.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Zorvel.sans
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Zorvel.ink2
            Accessible.role: Accessible.TitleBar
            Accessible.name: text
        }
        Row {
            id: accessoryRow
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
        }
    }
    Item {
        id: body
        anchors.top: header.bottom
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
