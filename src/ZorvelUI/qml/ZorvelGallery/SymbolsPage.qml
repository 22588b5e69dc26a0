import QtQuick
import ZorvelDesign

// Every symbol of the table with its name, for checking the glyphs by eye.
Rectangle {
    property var names: []
    width: 900
    height: grid.implicitHeight + 48
    color: Zorvel.paper

    Grid {
        id: grid
        x: 24
        y: 24
        columns: 3
        columnSpacing: 12
        rowSpacing: 10
        Repeater {
            model: parent.parent.names
            Row {
                required property string modelData
                width: 276
                spacing: 10
                SymbolIcon {
                    name: parent.modelData
                    size: 18
                    width: 22
                    color: Zorvel.ink
                }
                Text {
                    width: 244
                    text: parent.modelData
                    font.family: Zorvel.mono
                    font.pixelSize: 10
                    color: Zorvel.ink2
                    elide: Text.ElideRight
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
