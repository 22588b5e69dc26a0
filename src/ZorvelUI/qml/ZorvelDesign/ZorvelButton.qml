import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import ZorvelDesign

// What the accent and outline buttons share: a label in a rounded rectangle that Tab reaches, that Space
// and Return press (the focused button, before the window's default one), and that reads as disabled while it is. `fill` stretches it across a layout, `column`
// gives its label the width of a row's control column, `compact` smaller type and padding. A default
// button answers Return anywhere in its window, a cancel button Escape.
T.Button {
    id: button
    property real minWidth: 0
    property bool compact: false
    property bool fill: false
    property bool column: false
    property bool isDefault: false
    property bool isCancel: false
    property color labelColor: Zorvel.ink
    property color fillColor: "transparent"
    property color outlineColor: "transparent"

    readonly property real labelWidth: Math.max(label.implicitWidth, column ? Zorvel.buttonColumnWidth : 0)
    implicitWidth: Math.ceil(Math.max(minWidth, labelWidth + leftPadding + rightPadding))
    implicitHeight: compact ? 24 : 30
    Layout.fillWidth: fill
    leftPadding: compact ? 10 : 14
    rightPadding: leftPadding
    // Tab reaches it; a click does not take the keyboard (as on the Mac), so Return stays the default button's.
    focusPolicy: Qt.TabFocus
    font.family: Zorvel.sans
    font.pixelSize: compact ? 11 : 13
    font.weight: Font.Medium
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45

    Accessible.name: text
    Keys.onShortcutOverride: event => event.accepted = enabled && Zorvel.takesReturn(event)
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: button.isDefault && button.enabled && button.visible
        onActivated: button.clicked()
    }
    Shortcut {
        sequence: "Escape"
        enabled: button.isCancel && button.enabled && button.visible
        onActivated: button.clicked()
    }

    contentItem: Text {
        id: label
        text: button.text
        font: button.font
        color: button.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Zorvel.buttonRadius
        color: button.fillColor
        border.width: button.outlineColor.a > 0 ? 1 : 0
        border.color: button.outlineColor
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Zorvel.ink
            opacity: button.down ? 0.12 : button.hovered ? 0.05 : 0
        }
        ZorvelFocusRing {
            visible: button.visualFocus
        }
    }
}
