import QtQuick

// The status menu's first row: the product name, and the caps of the reveal shortcut at the right.
Item {
    id: header
    // The model's menu status: `hotkey` is the reveal shortcut's display text, `caps` its caps.
    property var status: ({ hotkey: "", caps: [] })
    property real capsTrailing: 18
    implicitHeight: 9 * Zorvel.grid

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 4 * Zorvel.grid
        anchors.verticalCenter: parent.verticalCenter
        text: "Zorvel"
        font.family: Zorvel.sans
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Zorvel.ink
    }
    KeyCaps {
        anchors.right: parent.right
        anchors.rightMargin: header.capsTrailing
        anchors.verticalCenter: parent.verticalCenter
        keys: header.status && header.status.caps ? header.status.caps : []
        Accessible.name: header.status ? header.status.hotkey : ""
    }
}
