import QtQuick
import ZorvelDesign

// A value readout beside a control: 12-point monospaced, regular, in the secondary ink.
Text {
    font.family: Zorvel.mono
    font.pixelSize: Zorvel.valueSize
    color: Zorvel.ink2
    verticalAlignment: Text.AlignVCenter
}
