import QtQuick
import ZorvelDesign

// The welcome window's step tabs: a numbered button per step; any step can be chosen at any time. A focused
// tab answers Space, as a Mac's tab does; Return stays the window's default button.
Row {
    id: tabs
    property var steps: []
    property int current: 0
    signal chosen(int page)
    spacing: 6

    Repeater {
        model: tabs.steps
        FocusScope {
            id: tab
            required property var modelData
            required property int index
            readonly property bool selected: index === tabs.current
            width: content.implicitWidth + 20
            height: content.implicitHeight + 10
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: modelData.title
            Accessible.selected: selected
            Accessible.onPressAction: tabs.chosen(index)
            Keys.onSpacePressed: tabs.chosen(index)
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: tab.selected ? Zorvel.card : "transparent"
                border.width: tab.selected ? 1 : 0
                border.color: Zorvel.buttonLine
                ZorvelFocusRing {
                    controlRadius: 8
                    visible: tab.activeFocus
                }
            }
            Row {
                id: content
                x: 10
                y: 5
                spacing: 7
                Rectangle {
                    width: 18
                    height: 18
                    radius: 9
                    anchors.verticalCenter: parent.verticalCenter
                    color: tab.selected ? Zorvel.honey : Zorvel.paper2
                    Text {
                        anchors.centerIn: parent
                        text: tab.index + 1
                        font.family: Zorvel.mono
                        font.pixelSize: 10
                        font.weight: Font.Bold
                        color: tab.selected ? Zorvel.inkOnHoney : Zorvel.ink2
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.modelData.title
                    font.family: Zorvel.sans
                    font.pixelSize: 12
                    font.weight: tab.selected ? Font.DemiBold : Font.Normal
                    color: tab.selected ? Zorvel.ink : Zorvel.ink2
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: tabs.chosen(tab.index)
            }
        }
    }
}
