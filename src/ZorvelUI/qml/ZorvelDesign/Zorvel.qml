pragma Singleton
import QtQuick
import ZorvelDesign

// The palette, type and shapes every view uses; the values come from the design system's C++ tables, which
// the widget-drawn desktop reads too. `dark` follows the app's window appearance.
QtObject {
    readonly property bool dark: ZorvelTokens.dark

    readonly property color paper: ZorvelTokens.color("paper", dark)
    readonly property color paper2: ZorvelTokens.color("paper2", dark)
    readonly property color card: ZorvelTokens.color("card", dark)
    readonly property color ink: ZorvelTokens.color("ink", dark)
    readonly property color ink2: ZorvelTokens.color("ink2", dark)
    readonly property color line: ZorvelTokens.color("line", dark)
    readonly property color line2: ZorvelTokens.color("line2", dark)
    readonly property color cardLine: ZorvelTokens.color("cardLine", dark)
    readonly property color buttonLine: ZorvelTokens.color("buttonLine", dark)
    readonly property color switchOff: ZorvelTokens.color("switchOff", dark)
    readonly property color honey: ZorvelTokens.color("honey", dark)
    readonly property color honeyInk: ZorvelTokens.color("honeyInk", dark)
    // QML reads "on" and a capital as a signal handler, so the "on…" tokens are spelled ink…On here;
    // token("onHoney") and the like still find them.
    readonly property color inkOnHoney: ZorvelTokens.color("onHoney", dark)
    readonly property color espresso: ZorvelTokens.color("espresso", dark)
    readonly property color inkOnEspresso: ZorvelTokens.color("onEspresso", dark)
    readonly property color inkOnEspresso2: ZorvelTokens.color("onEspresso2", dark)
    readonly property color danger: ZorvelTokens.color("danger", dark)
    // The amber ink of tinted menu titles and warning symbols.
    readonly property color honeyInkNS: honeyInk

    // A colour by token name, for rows that carry a token rather than a colour; the ink for an unknown name.
    function token(name) {
        return ZorvelTokens.color(name, dark);
    }
    // Return or the keypad's Enter: a focused control that acts on them takes them before the window's default
    // button (accept the key's shortcut override).
    function isReturn(key) {
        return key === Qt.Key_Return || key === Qt.Key_Enter;
    }
    // Whether a focused control takes this key before the window's shortcuts: Return or Enter, but not with
    // Command (Ctrl here), which stays the window's (Command-Return sends a report).
    function takesReturn(event) {
        return isReturn(event.key) && !(event.modifiers & Qt.ControlModifier);
    }
    // A colour at an opacity: faint fills and tracks.
    function alpha(base, opacity) {
        return Qt.rgba(base.r, base.g, base.b, opacity);
    }

    readonly property string sans: ZorvelTokens.type.sans
    readonly property string mono: ZorvelTokens.type.mono
    readonly property string serif: ZorvelTokens.type.serif
    readonly property string symbolFont: ZorvelTokens.type.symbols
    // Sizes in the Mac's points, one logical pixel each: views set font.pixelSize, never font.pointSize.
    readonly property real bodySize: ZorvelTokens.type.body
    readonly property real noteSize: ZorvelTokens.type.note
    readonly property real valueSize: ZorvelTokens.type.value
    readonly property real kickerSize: ZorvelTokens.type.kicker
    readonly property real kickerTracking: ZorvelTokens.type.kickerTracking

    readonly property real cardRadius: ZorvelTokens.metrics.cardRadius
    readonly property real rowRadius: ZorvelTokens.metrics.rowRadius
    readonly property real buttonRadius: ZorvelTokens.metrics.buttonRadius
    readonly property real chipRadius: ZorvelTokens.metrics.chipRadius
    readonly property real keyCapRadius: ZorvelTokens.metrics.keyCapRadius
    readonly property real grid: ZorvelTokens.metrics.grid
    readonly property real rowControlWidth: ZorvelTokens.metrics.rowControlWidth
    readonly property real rowFieldWidth: ZorvelTokens.metrics.rowFieldWidth
    readonly property real rowWideWidth: ZorvelTokens.metrics.rowWideWidth
    readonly property real rowSliderWidth: ZorvelTokens.metrics.rowSliderWidth
    readonly property real rowReadoutWidth: ZorvelTokens.metrics.rowReadoutWidth
    readonly property real buttonColumnWidth: ZorvelTokens.metrics.buttonColumnWidth
    readonly property real windowDragThreshold: ZorvelTokens.metrics.windowDragThreshold
}
