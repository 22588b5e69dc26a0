import QtQuick
import ZorvelDesign

// Text.keys: a wrapping text in which every brace group ("{option}", "{Return}", "{⌥⌘S}") is drawn as
// inline key caps at the text's size. Give it a width to wrap; without one it keeps to one line.
Item {
    id: root
    property string text
    property real size: Zorvel.bodySize
    property color color: Zorvel.ink2
    property int weight: Font.Normal
    // Words (with their trailing space) and groups of caps, in order.
    readonly property var pieces: {
        const out = [];
        for (const part of KeyCapDrawing.textParts(text)) {
            if (part.keys) {
                out.push({ keys: part.keys });
                continue;
            }
            for (const word of part.text.match(/\S+\s*|\s+/g) || [])
                out.push({ word: word });
        }
        return out;
    }
    readonly property real lineHeight: Math.max(Math.ceil(metrics.height), KeyCapDrawing.capHeight(["⌘"], size, "prose") + 2)

    property real leftPadding: 0
    property real rightPadding: 0
    implicitWidth: {
        let sum = leftPadding + rightPadding;
        for (let i = 0; i < repeater.count; ++i)
            sum += repeater.itemAt(i) ? repeater.itemAt(i).implicitWidth : 0;
        return Math.ceil(sum);
    }
    implicitHeight: flow.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: KeyCapDrawing.spoken(text)

    FontMetrics {
        id: metrics
        font.family: Zorvel.sans
        font.pixelSize: root.size
    }
    Flow {
        id: flow
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        spacing: 0
        Repeater {
            id: repeater
            model: root.pieces
            Item {
                required property var modelData
                implicitWidth: modelData.keys ? caps.width + 4 : word.implicitWidth
                implicitHeight: root.lineHeight
                width: implicitWidth
                height: implicitHeight
                Text {
                    id: word
                    visible: !parent.modelData.keys
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.word || ""
                    font.family: Zorvel.sans
                    font.pixelSize: root.size
                    font.weight: root.weight
                    color: root.color
                    Accessible.ignored: true
                }
                KeyCaps {
                    id: caps
                    visible: !!parent.modelData.keys
                    x: 2
                    anchors.verticalCenter: parent.verticalCenter
                    keys: parent.modelData.keys || []
                    weight: "prose"
                    pointSize: root.size
                    Accessible.ignored: true
                }
            }
        }
    }
}
