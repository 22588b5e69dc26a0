import QtQuick
import ZorvelDesign

// A card's overline: small, monospaced, letter-spaced capitals in the secondary ink.
Text {
    text: ""
    textFormat: Text.PlainText
    font.family: Zorvel.mono
    font.pixelSize: Zorvel.kickerSize
    font.weight: Font.DemiBold
    font.letterSpacing: Zorvel.kickerTracking
    font.capitalization: Font.AllUppercase
    color: Zorvel.ink2
    elide: Text.ElideRight
}
