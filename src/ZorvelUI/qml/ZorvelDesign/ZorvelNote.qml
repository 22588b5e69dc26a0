import QtQuick
import ZorvelDesign

// A free-standing note below a card; brace groups are drawn as key caps.
ZorvelKeysText {
    size: Zorvel.noteSize
    color: Zorvel.ink2
    leftPadding: 4
    rightPadding: 4
    width: parent ? parent.width : implicitWidth
}
