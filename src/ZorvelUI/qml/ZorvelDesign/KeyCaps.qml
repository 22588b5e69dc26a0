import QtQuick

// A row of key caps, left to right: rounded outlines with the key's glyph or name.
Row {
    id: caps
    property var keys: []
    property string weight: "menu"
    property real pointSize: 13
    property bool highlighted: false
    property bool enabled: true
    property real capHeight: Math.ceil(pointSize * 1.25) + 2
    property real radius: weight === "menu" ? 3.5 : Zorvel.keyCapRadius
    spacing: weight === "menu" ? 2 : 3

    Accessible.role: Accessible.StaticText
    Accessible.name: keys.join(" ")

    Repeater {
        model: caps.keys
        Rectangle {
            required property string modelData
            readonly property bool symbol: KeyCapDrawing.isSymbolKey(modelData)
            height: caps.capHeight
            width: Math.max(Math.ceil(label.implicitWidth) + 8, caps.capHeight)
            radius: caps.radius
            color: caps.highlighted ? "transparent" : Qt.rgba(Zorvel.ink.r, Zorvel.ink.g, Zorvel.ink.b, 0.06)
            border.width: 1
            border.color: caps.highlighted ? Qt.rgba(1, 1, 1, 0.7)
                                           : Qt.rgba(Zorvel.ink.r, Zorvel.ink.g, Zorvel.ink.b, 0.5)
            Text {
                id: label
                anchors.centerIn: parent
                text: parent.modelData
                font.family: Zorvel.sans
                font.weight: Font.Medium
                font.pointSize: KeyCapDrawing.fontSize(parent.modelData, caps.pointSize, caps.weight)
                color: caps.highlighted ? "white"
                                        : Qt.rgba(Zorvel.ink.r, Zorvel.ink.g, Zorvel.ink.b, caps.enabled ? 0.85 : 0.35)
            }
        }
    }
}
