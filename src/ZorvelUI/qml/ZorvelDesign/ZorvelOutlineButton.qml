import QtQuick
import ZorvelDesign

// The outlined button of every other action; `destructive` draws it in the danger colour.
ZorvelButton {
    property bool destructive: false
    outlineColor: destructive ? Zorvel.danger : Zorvel.buttonLine
    labelColor: destructive ? Zorvel.danger : Zorvel.ink
}
