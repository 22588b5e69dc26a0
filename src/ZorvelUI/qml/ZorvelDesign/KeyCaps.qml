import QtQuick
import ZorvelDesign

// A row of key caps, left to right: rounded outlines with the key's glyph or name, sized by the design
// system's key-cap rules at one of three weights ("menu", "prose" or "field").
Row {
    id: caps
    property var keys: []
    property string weight: "menu"
    property real pointSize: 13
    property bool highlighted: false
    property bool enabled: true
    property real capHeight: KeyCapDrawing.capHeight(keys, pointSize, weight)
    property real cornerRadius: KeyCapDrawing.cornerRadius(weight)
    spacing: KeyCapDrawing.capGap(weight)

    Accessible.role: Accessible.StaticText
    Accessible.name: keys.join(" ")

    Repeater {
        model: caps.keys
        Rectangle {
            required property string modelData
            height: caps.capHeight
            width: KeyCapDrawing.capWidth(modelData, caps.pointSize, caps.weight, caps.capHeight)
            radius: caps.cornerRadius
            color: caps.highlighted ? "transparent" : Zorvel.alpha(Zorvel.ink, 0.06)
            border.width: 1
            // On the honey highlight the caps take the ink that reads on honey.
            border.color: caps.highlighted ? Zorvel.alpha(Zorvel.inkOnHoney, 0.7) : Zorvel.alpha(Zorvel.ink2, 0.55)
            Text {
                anchors.centerIn: parent
                text: parent.modelData
                font.family: Zorvel.sans
                font.weight: Font.Medium
                font.pixelSize: KeyCapDrawing.fontSize(parent.modelData, caps.pointSize, caps.weight)
                color: caps.highlighted ? Zorvel.inkOnHoney : Zorvel.alpha(Zorvel.ink2, caps.enabled ? 1 : 0.45)
            }
        }
    }
}
