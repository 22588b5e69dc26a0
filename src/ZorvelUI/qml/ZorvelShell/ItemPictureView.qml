import QtQuick
import ZorvelDesign

// An item's picture away from the bar, as its presenter describes it (ItemPicture): the captured glyph on its
// ground, the item's symbol, its application's icon, or the dashed placeholder.
Item {
    id: picture
    required property var description
    // The square a symbol or an application's icon fills, and a symbol's size.
    property real frame: 20
    property real symbolSize: 16
    // A captured glyph's height; `bare` sets it straight on what lies beneath, without its ground.
    property real capturedHeight: 18
    property bool bare: false

    readonly property bool captured: description.kind === "captured"
    readonly property real glyphWidth: description.height > 0
                                       ? description.width * capturedHeight / description.height : 0

    implicitWidth: captured ? glyphWidth + (bare ? 0 : 4) : frame
    implicitHeight: captured ? capturedHeight + (bare ? 0 : 2) : frame
    Accessible.ignored: true

    Rectangle {
        visible: picture.captured && !picture.bare
        anchors.fill: parent
        radius: 4
        color: picture.description.ground || "transparent"
    }
    Image {
        visible: picture.description.source !== ""
        anchors.centerIn: parent
        width: picture.captured ? picture.glyphWidth : picture.frame
        height: picture.captured ? picture.capturedHeight : picture.frame
        source: picture.description.source
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
    SymbolIcon {
        visible: picture.description.kind === "symbol" || picture.description.kind === "placeholder"
        anchors.centerIn: parent
        width: picture.frame
        height: picture.frame
        name: picture.description.symbol
        size: picture.symbolSize
        color: Zorvel.ink
    }
}
