import QtQuick
import ZorvelDesign

// A list line: its symbol in a 20-point column, so a list's icons line up, then its text (brace groups as
// key caps).
Row {
    id: label
    property string symbol
    property string text
    property real size: 13
    property color color: Zorvel.ink
    spacing: 10

    SymbolIcon {
        width: 20
        height: words.lineHeight
        name: label.symbol
        // The icon set's glyphs sit small in their box: a third larger, they read as tall as the words.
        size: Math.round(label.size * 1.3)
        color: Zorvel.honeyInk
    }
    ZorvelKeysText {
        id: words
        width: label.width - 30
        text: label.text
        size: label.size
        color: label.color
    }
}
