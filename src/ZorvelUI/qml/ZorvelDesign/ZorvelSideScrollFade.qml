import QtQuick
import ZorvelDesign

// sideScrollFade: fades a horizontally scrolling area's left and right edges into `ground`.
ZorvelScrollFade {
    horizontal: true
}
