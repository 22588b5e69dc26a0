import QtQuick
import ZorvelDesign

// A pane whose content comes later: its masthead only.
ZorvelPane {
    savedAt: undefined
}
