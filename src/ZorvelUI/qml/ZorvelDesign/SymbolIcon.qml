import QtQuick
import ZorvelDesign

// One symbol by its system name: the icon set's glyph, or the design's own line drawing where the set has
// only a filled glyph. The glyph's box sizes it either way, so a drawing stands where the glyph would.
Item {
    id: icon
    property string name
    property real size: 14
    property color color: Zorvel.ink
    readonly property string drawing: Symbols.drawing(name, color)
    implicitWidth: glyph.implicitWidth
    implicitHeight: glyph.implicitHeight
    Accessible.ignored: true

    Text {
        id: glyph
        anchors.fill: parent
        text: Symbols.glyph(icon.name)
        visible: icon.drawing === ""
        font.family: Zorvel.symbolFont
        font.pixelSize: icon.size
        color: icon.color
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
    }

    Image {
        visible: icon.drawing !== ""
        width: icon.size
        height: icon.size
        anchors.centerIn: parent
        source: icon.drawing
        sourceSize: Qt.size(icon.size * Screen.devicePixelRatio, icon.size * Screen.devicePixelRatio)
    }
}
