import QtQuick
import ZorvelDesign

// A link-styled button. With a `url` it opens the address through the workspace (the default browser) and
// carries the opens-in-browser mark; without one it sends `clicked` for its own action.
Item {
    id: link
    property string text
    property string url
    property real size: 12
    signal clicked()
    readonly property bool opensWeb: url !== ""

    implicitWidth: label.implicitWidth + (opensWeb ? mark.implicitWidth + 3 : 0)
    implicitHeight: Math.max(label.implicitHeight, 16)
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.description: opensWeb ? "Opens in your browser" : ""
    Accessible.onPressAction: activate()

    function activate() {
        if (!enabled)
            return;
        if (opensWeb)
            ZorvelWorkspace.open(url);
        else
            clicked();
    }
    Keys.onShortcutOverride: event => event.accepted = enabled && Zorvel.takesReturn(event)
    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        text: link.text
        textFormat: Text.PlainText
        font.family: Zorvel.sans
        font.pixelSize: link.size
        font.weight: Font.Medium
        font.underline: mouse.containsMouse || link.activeFocus
        color: Zorvel.honeyInk
    }
    Text {
        id: mark
        visible: link.opensWeb
        anchors.left: label.right
        anchors.leftMargin: 3
        anchors.verticalCenter: label.verticalCenter
        text: "↗"
        font.family: Zorvel.sans
        font.pixelSize: link.size - 1
        color: Zorvel.honeyInk
        Accessible.ignored: true
    }
    ZorvelFocusRing {
        controlRadius: 4
        visible: link.activeFocus
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        enabled: link.enabled
        onClicked: link.activate()
    }
}
