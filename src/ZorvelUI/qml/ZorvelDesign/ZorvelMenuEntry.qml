import QtQuick
import ZorvelDesign

// One entry of a menu card: a check in its gutter while `checked`, an optional icon and its title; honey
// under the pointer or the keyboard (`highlighted`). A disabled entry is drawn faint and takes nothing.
Rectangle {
    id: entry
    property string title
    property bool checked: false
    property string icon
    property bool destructive: false
    property bool highlighted: false
    signal chosen()
    signal hovered()
    readonly property real textX: icon !== "" ? 46 : 24

    height: 26
    radius: 6
    color: highlighted && enabled ? Zorvel.honey : "transparent"
    Accessible.role: Accessible.MenuItem
    Accessible.name: title
    Accessible.checked: checked
    Accessible.onPressAction: if (enabled) chosen()

    readonly property color ink: !enabled ? Zorvel.alpha(Zorvel.ink2, 0.7)
                                 : highlighted ? Zorvel.inkOnHoney
                                 : destructive ? Zorvel.danger : Zorvel.ink
    SymbolIcon {
        x: 6
        width: 14
        visible: entry.checked
        anchors.verticalCenter: parent.verticalCenter
        name: "checkmark"
        size: 12
        color: entry.ink
    }
    Image {
        visible: entry.icon !== ""
        source: entry.icon
        x: 24
        width: 16
        height: 16
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
    }
    Text {
        id: label
        x: entry.textX
        width: parent.width - x - 10
        anchors.verticalCenter: parent.verticalCenter
        text: entry.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Zorvel.sans
        font.pixelSize: 13
        color: entry.ink
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: entry.hovered()
        onClicked: entry.chosen()
    }
}
