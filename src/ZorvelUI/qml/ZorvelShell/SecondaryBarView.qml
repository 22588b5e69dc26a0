import QtQuick
import QtQuick.Window
import ZorvelDesign

// The secondary bar: the hidden items' pictures in a row, or "Nothing hidden", on the menu bar's sampled
// colour or on a material. The content (SecondaryBarContent) decides what shows; this lays it out.
Item {
    id: bar
    required property var content
    readonly property bool onBarColour: content.barColour !== ""
    // How long the pointer rests on an item before its help tag shows.
    property int helpTagDelay: 600
    // The item under the pointer, -1 for none; its help tag is where the pointer went in.
    property int hovered: -1
    property string hoveredTip: ""
    property point tipAt: Qt.point(0, 0)
    readonly property bool tipShown: hovered >= 0 && !rest.running && hoveredTip !== ""
    // Shown and closed from here: a window's own visibility binding does not survive its first showing, and
    // Qt leaves hiding a window undone while the window it belongs to is hidden.
    onTipShownChanged: tipShown ? helpTag.show() : helpTag.close()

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
                    hoverEnabled: true
                    onContainsMouseChanged: {
                        if (containsMouse) {
                            bar.hoveredTip = button.modelData.tooltip;
                            bar.tipAt = bar.mapToGlobal(button.mapToItem(bar, 0, 0).x, bar.height + 4);
                            bar.hovered = button.index;
                        } else if (bar.hovered === button.index) {
                            bar.hovered = -1;
                        }
                    }
                    onClicked: {
                        bar.hovered = -1;
                        bar.content.tap(button.index);
                    }
                }
            }
        }
    }

    // A bar put away forgets the pointer, which left with it.
    Connections {
        target: bar.Window.window
        function onVisibleChanged() { bar.hovered = -1; }
    }
    Timer {
        id: rest
        interval: bar.helpTagDelay
        running: bar.hovered >= 0
    }
    // The help tag lies below the bar, outside its small window, so it is a window of its own, as a Mac's is.
    Window {
        id: helpTag
        objectName: "helpTag"
        flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus | Qt.WindowTransparentForInput
        color: "transparent"
        x: bar.tipAt.x
        y: bar.tipAt.y
        width: bubble.width
        height: bubble.height
        ZorvelHelpTagBubble {
            id: bubble
            text: bar.hoveredTip
        }
    }
}
