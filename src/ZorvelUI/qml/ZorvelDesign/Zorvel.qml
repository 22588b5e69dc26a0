pragma Singleton
import QtQuick

// The palette, type and shapes every view uses. `dark` follows the window theme setting.
QtObject {
    property bool dark: false

    readonly property color paper: dark ? "#1D1814" : "#F6F1E8"
    readonly property color paper2: dark ? "#231D18" : "#EFE8DB"
    readonly property color card: dark ? "#2A231E" : "#FFFDF9"
    readonly property color ink: dark ? "#F2EADF" : "#2B2119"
    readonly property color ink2: dark ? "#B4A796" : "#6F6357"
    readonly property color line: dark ? "#3A3129" : "#E3D9C8"
    readonly property color cardLine: dark ? "#41372E" : "#E7DECF"
    readonly property color buttonLine: dark ? "#56493D" : "#CDBFA9"
    readonly property color honey: dark ? "#F0B24F" : "#E9A53C"
    readonly property color honeyInk: dark ? "#F5C374" : "#A3640F"
    // QML keeps "on" + a capital for signal handlers, so the "on…" tokens are named ink…On here;
    // token("onHoney") and the like still find them.
    readonly property color inkOnHoney: "#2B1A06"
    readonly property color espresso: dark ? "#141009" : "#2A1F17"
    readonly property color inkOnEspresso: "#F3E9DA"
    readonly property color inkOnEspresso2: dark ? "#A8977F" : "#B9A892"
    readonly property color danger: dark ? "#E5664F" : "#C2412D"
    // The amber ink of tinted menu titles and warning symbols.
    readonly property color honeyInkNS: honeyInk

    // Colours by token name, for rows that carry a token rather than a colour.
    function token(name) {
        const aliases = { onHoney: "inkOnHoney", onEspresso: "inkOnEspresso", onEspresso2: "inkOnEspresso2" };
        const value = this[aliases[name] || name];
        return value === undefined ? ink : value;
    }

    readonly property string sans: "Inter"
    readonly property string mono: "JetBrains Mono"
    readonly property string symbolFont: "Material Design Icons"

    readonly property real cardRadius: 12
    readonly property real rowRadius: 8
    readonly property real buttonRadius: 8
    readonly property real chipRadius: 7
    readonly property real keyCapRadius: 4
    readonly property real grid: 4
}
