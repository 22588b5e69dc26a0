import QtQuick
import ZorvelDesign

// The filled honey button of a view's main action; dimmed while disabled.
ZorvelButton {
    fillColor: Zorvel.honey
    labelColor: Zorvel.inkOnHoney
    font.weight: Font.DemiBold
}
