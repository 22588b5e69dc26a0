import QtQuick
import ZorvelDesign

// The standard frame of a task window on the paper ground: a header with the title and an optional
// accessory at its trailing end, the content, and a footer strip. The window moves when dragged by its
// background.
Rectangle {
    id: frame
    property string title
    default property alias content: body.data
    // Items at the header's trailing end (a status tag, a small button); too wide for beside the title,
    // they line up centred under it.
    property alias accessory: accessoryRow.data
    property alias footer: footerArea.data
    // The room between the header and the footer, for a window of fixed height.
    readonly property real contentHeight: height - header.height - footerStrip.height
    color: Zorvel.paper
    implicitWidth: 480
    implicitHeight: header.height + body.childrenRect.height + footerStrip.height

    ZorvelWindowDrag {
        anchors.fill: parent
    }
    Item {
        id: header
        // An accessory sits at the trailing end while the centred title keeps its room beside it; a wider
        // one (a row of step tabs) takes its own line under the title, centred.
        readonly property bool accessoryBelow: accessoryRow.width > 0
                                               && titleText.implicitWidth + 2 * (accessoryRow.width + 28) > width
        width: parent.width
        height: accessoryBelow ? 30 + accessoryRow.height + 10 : 36
        Text {
            id: titleText
            anchors.horizontalCenter: parent.horizontalCenter
            y: ((header.accessoryBelow ? 30 : 36) - height) / 2
            width: Math.min(implicitWidth, header.accessoryBelow ? parent.width - 28
                                                                 : parent.width - 2 * (accessoryRow.width + 28))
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
            x: header.accessoryBelow ? (parent.width - width) / 2 : parent.width - width - 14
            y: header.accessoryBelow ? 30 : (36 - height) / 2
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
