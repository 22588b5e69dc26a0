import QtQuick
import ZorvelDesign

// The strip under a pane: the pane's one-line blurb and the button that opens its guide card (Command-?).
Rectangle {
    id: strip
    property string blurb
    signal openGuide()

    implicitHeight: 1 + Math.max(blurbText.implicitHeight, button.implicitHeight) + 18
    color: Zorvel.paper2

    Rectangle {
        width: parent.width
        height: 1
        color: Zorvel.line
    }
    Text {
        id: blurbText
        x: 26
        y: 1 + 9
        width: parent.width - 52 - button.width - 8
        text: strip.blurb
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Zorvel.sans
        font.pixelSize: 11
        color: Zorvel.ink2
        anchors.verticalCenter: button.verticalCenter
    }
    FocusScope {
        id: button
        objectName: "guideButton"
        anchors.right: parent.right
        anchors.rightMargin: 26
        y: 1 + 9
        width: label.implicitWidth
        height: Math.max(label.implicitHeight, 16)
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: "How this page works"
        Accessible.description: "How this page works (⌘?)"
        Accessible.onPressAction: strip.openGuide()
        Keys.onShortcutOverride: event => event.accepted = Zorvel.isReturn(event.key)
        Keys.onSpacePressed: strip.openGuide()
        Keys.onReturnPressed: strip.openGuide()
        Row {
            id: label
            spacing: 5
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "questionmark.circle"
                size: 11
                color: Zorvel.honeyInk
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "How this page works"
                font.family: Zorvel.mono
                font.pixelSize: 10
                font.weight: Font.DemiBold
                font.underline: true
                color: Zorvel.honeyInk
            }
        }
        ZorvelFocusRing {
            controlRadius: 4
            visible: button.activeFocus
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: strip.openGuide()
        }
        HelpTag {
            shown: mouse.containsMouse
            text: "How this page works (⌘?)"
        }
    }
}
