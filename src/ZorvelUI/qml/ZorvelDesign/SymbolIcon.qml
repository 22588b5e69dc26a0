import QtQuick
import ZorvelDesign

// One symbol of the icon set by its system name.
Text {
    property string name
    property real size: 14
    text: Symbols.glyph(name)
    font.family: Zorvel.symbolFont
    font.pixelSize: size
    color: Zorvel.ink
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
    Accessible.ignored: true
}
