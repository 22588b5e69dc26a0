import QtQuick
import ZorvelDesign

// A borderless button that shows one symbol: `label` names it to screen readers and is its help tag.
FocusScope {
    id: button
    property string symbol
    property string label
    signal clicked()

    width: 24
    height: 24
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.clicked()
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()

    SymbolIcon {
        anchors.centerIn: parent
        name: button.symbol
        size: 12
        color: Zorvel.ink2
    }
    ZorvelFocusRing {
        controlRadius: 6
        visible: button.activeFocus
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
    HelpTag {
        shown: mouse.containsMouse
        text: button.label
    }
}
