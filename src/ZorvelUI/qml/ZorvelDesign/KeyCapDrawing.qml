pragma Singleton
import QtQuick

// How key caps are sized: the keys drawn in the larger symbol font, and their font size at each weight
// ("menu", "prose" or "field").
QtObject {
    readonly property var symbolKeys: ["⌃", "⌥", "⇧", "⌘", "⇪", "⏎", "↩", "⌫", "⌦", "⎋", "⇥", "←", "→", "↑", "↓"]

    function isSymbolKey(key) {
        return symbolKeys.indexOf(key) >= 0;
    }

    function fontSize(key, pointSize, weight) {
        const base = Math.max(pointSize, 12);
        if (!isSymbolKey(key))
            return base;
        if (weight === "prose")
            return base + 1;
        return Math.round(base * 15 / 13 * 2) / 2;
    }
}
