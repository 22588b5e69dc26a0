import QtQuick
import ZorvelDesign

// A settings row of a card: an optional icon, the title with an optional note under it (brace groups drawn
// as key caps), and the controls, right-aligned in a control column `slot` wide (300; 260 for a text field,
// 380 for a wide one). Controls are the row's children, laid out left to right.
Item {
    id: row
    property string title
    property string note
    property real slot: Zorvel.rowControlWidth
    // An image (an application's icon) or a system symbol name, drawn before the title.
    property url icon
    property string symbol
    default property alias controls: controlRow.data
    readonly property real textWidth: width - texts.x - slot - 32

    width: parent ? parent.width : 640
    implicitHeight: Math.max(texts.implicitHeight, controlRow.implicitHeight, 22) + 22

    Image {
        id: image
        visible: row.icon.toString() !== ""
        source: row.icon
        x: 16
        width: 20
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        Accessible.ignored: true
    }
    SymbolIcon {
        visible: !image.visible && row.symbol !== ""
        name: row.symbol
        x: 16
        width: 20
        size: 16
        anchors.verticalCenter: parent.verticalCenter
        color: Zorvel.ink2
    }
    Column {
        id: texts
        x: image.visible || row.symbol !== "" ? 46 : 16
        width: row.textWidth
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            font.family: Zorvel.sans
            font.pixelSize: Zorvel.bodySize
            font.weight: Font.Medium
            color: Zorvel.ink
            wrapMode: Text.WordWrap
        }
        ZorvelKeysText {
            visible: row.note !== ""
            width: parent.width
            text: row.note
            size: Zorvel.noteSize
            color: Zorvel.ink2
        }
    }
    Item {
        width: row.slot
        height: controlRow.implicitHeight
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        Row {
            id: controlRow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
        }
    }
}
