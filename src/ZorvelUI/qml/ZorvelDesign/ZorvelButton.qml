import QtQuick

// What the accent and outline buttons share: a label in a rounded rectangle that answers clicks.
Rectangle {
    id: button
    property string text
    property real minWidth: 0
    property bool compact: false
    property bool fill: false
    property color labelColor: Zorvel.ink
    signal clicked()
    implicitHeight: compact ? 26 : 32
    implicitWidth: fill ? 0 : Math.max(minWidth, label.implicitWidth + 28)
    radius: Zorvel.buttonRadius
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        font.family: Zorvel.sans
        font.pixelSize: button.compact ? 11 : 12
        font.weight: Font.Medium
        color: button.labelColor
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
