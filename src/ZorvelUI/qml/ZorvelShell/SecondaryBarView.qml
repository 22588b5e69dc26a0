import QtQuick
import ZorvelDesign

// The secondary bar: the hidden items' pictures in a row, or "Nothing hidden", on the menu bar's sampled
// colour or on a material. The content (SecondaryBarContent) decides what shows; this lays it out.
Item {
    id: bar
    required property var content
    readonly property bool onBarColour: content.barColour !== ""

    implicitWidth: row.implicitWidth + 16
    implicitHeight: Math.max(row.implicitHeight, 22) + 16

    Rectangle {
        anchors.fill: parent
        radius: 12
        // The material: the card ground, nearly opaque, as a translucent panel reads over the desktop.
        color: bar.onBarColour ? bar.content.barColour : Zorvel.alpha(Zorvel.card, 0.94)
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 0.5
        radius: 11.5
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Text {
            visible: bar.content.emptyText !== ""
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 6
            rightPadding: 6
            text: bar.content.emptyText
            font.family: Zorvel.sans
            font.pixelSize: 12
            color: bar.onBarColour ? Qt.rgba(1, 1, 1, 0.6) : Zorvel.ink2
        }
        Repeater {
            model: bar.content.items
            Item {
                id: button
                required property var modelData
                required property int index
                anchors.verticalCenter: parent.verticalCenter
                width: picture.implicitWidth
                height: Math.max(picture.implicitHeight, 22)
                Accessible.role: Accessible.Button
                Accessible.name: modelData.tooltip
                ItemPictureView {
                    id: picture
                    anchors.centerIn: parent
                    description: button.modelData.picture
                    frame: 18
                    symbolSize: 15
                    capturedHeight: bar.onBarColour ? 22 : 18
                    bare: bar.onBarColour
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: bar.content.tap(button.index)
                }
            }
        }
    }
}
