pragma Singleton
import QtQuick

// The system's symbol names mapped to glyphs of the one open line-icon set (Material Design Icons). A name
// that is not in the table falls back to a neutral glyph and is logged once.
QtObject {
    readonly property var table: ({
        "line.3.horizontal.decrease": "\uF236",
        "exclamationmark.triangle.fill": "\uF026",
        "exclamationmark.triangle": "\uF02A",
        "arrow.down.circle.fill": "\uF047",
        "info.circle": "\uF2FD",
        "gearshape": "\uF493",
        "eye": "\uF208",
        "eye.slash": "\uF209",
        "magnifyingglass": "\uF349",
        "arrow.left.arrow.right": "\uF4E1",
        "square.stack.3d.up": "\uF328",
        "sparkles": "\uF068",
        "exclamationmark.bubble": "\uF362",
        "globe": "\uF59F",
        "power": "\uF425",
        "folder": "\uF256",
        "bolt": "\uF140",
        "questionmark.circle": "\uF625"
    })
    readonly property string fallback: "\uF130"
    property var logged: ({})

    // No name is no symbol: nothing to draw and nothing to report.
    function glyph(name) {
        if (!name)
            return "";
        const found = table[name];
        if (found !== undefined)
            return found;
        if (!logged[name]) {
            logged[name] = true;
            console.warn("Zorvel: no icon for the symbol \"" + name + "\"");
        }
        return fallback;
    }
}
