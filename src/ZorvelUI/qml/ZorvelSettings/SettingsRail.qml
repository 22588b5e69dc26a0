import QtQuick
import ZorvelDesign

// The dark rail of the Settings window: the app's name and version, then one row per pane. Up and Down move
// between the rows; Return or Space (or a click) shows a row's pane.
Rectangle {
    id: rail
    property var rows: []
    property string current
    property string versionLine
    signal chosen(string pane)

    width: 214
    color: Zorvel.espresso

    Column {
        width: parent.width
        // Below the window's close, minimise and zoom buttons, which stand on the rail.
        topPadding: 22
        Row {
            leftPadding: 22
            rightPadding: 22
            topPadding: 18
            spacing: 8
            AppMark {
                size: 24
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Zorvel"
                font.family: Zorvel.sans
                font.pixelSize: 19
                font.weight: Font.Bold
                color: Zorvel.inkOnEspresso
            }
        }
        Text {
            leftPadding: 22
            rightPadding: 22
            topPadding: 8
            bottomPadding: 14
            text: rail.versionLine
            font.family: Zorvel.mono
            font.pixelSize: 10
            font.weight: Font.Medium
            color: Zorvel.inkOnEspresso2
        }
        FocusScope {
            id: list
            objectName: "paneRail"
            width: parent.width
            height: rowsColumn.implicitHeight
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: "Settings panes"
            property int focusIndex: 0
            onActiveFocusChanged: if (activeFocus) focusIndex = Math.max(0, rail.indexOf(rail.current))
            Keys.onUpPressed: focusIndex = Math.max(0, focusIndex - 1)
            Keys.onDownPressed: focusIndex = Math.min(rail.rows.length - 1, focusIndex + 1)
            Keys.onShortcutOverride: event => event.accepted = Zorvel.isReturn(event.key)
            Keys.onReturnPressed: rail.chosen(rail.rows[focusIndex].pane)
            Keys.onEnterPressed: rail.chosen(rail.rows[focusIndex].pane)
            Keys.onSpacePressed: rail.chosen(rail.rows[focusIndex].pane)
            Column {
                id: rowsColumn
                x: 12
                width: parent.width - 24
                spacing: 2
                Repeater {
                    model: rail.rows
                    Rectangle {
                        id: railRow
                        required property var modelData
                        required property int index
                        readonly property bool selected: modelData.pane === rail.current
                        width: rowsColumn.width
                        height: 30
                        radius: 8
                        color: selected ? Zorvel.honey : hover.hovered ? Zorvel.alpha(Zorvel.inkOnEspresso, 0.08)
                                                                       : "transparent"
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.title
                        Accessible.selected: selected
                        Accessible.onPressAction: rail.chosen(modelData.pane)
                        HoverHandler { id: hover }
                        Row {
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 9
                            SymbolIcon {
                                width: 16
                                anchors.verticalCenter: parent.verticalCenter
                                name: railRow.modelData.symbol
                                size: 12
                                color: railRow.selected ? Zorvel.inkOnHoney : Zorvel.inkOnEspresso
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: railRow.width - 10 - 16 - 9 - 14
                                text: railRow.modelData.title
                                elide: Text.ElideRight
                                font.family: Zorvel.sans
                                font.pixelSize: 13
                                font.weight: railRow.selected ? Font.DemiBold : Font.Normal
                                color: railRow.selected ? Zorvel.inkOnHoney : Zorvel.inkOnEspresso
                            }
                        }
                        ZorvelFocusRing {
                            controlRadius: 8
                            visible: list.activeFocus && list.focusIndex === railRow.index
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: rail.chosen(railRow.modelData.pane)
                        }
                    }
                }
            }
        }
    }

    function indexOf(pane) {
        for (let i = 0; i < rows.length; ++i)
            if (rows[i].pane === pane) return i;
        return -1;
    }
}
