import QtQuick
import ZorvelDesign

// A report button that is the accent button while `accent` holds and the outline one otherwise, so the two
// main buttons can trade styles as the consent changes.
Item {
    id: choice
    property bool accent: false
    property string text
    property real minWidth: 120
    property bool isDefault: false
    property bool isCancel: false
    property real extraLeading: 0
    // The accent's colours; the palette's honey unless the report's configuration names its own.
    property color accentFill: Zorvel.honey
    property color accentInk: Zorvel.inkOnHoney
    readonly property Item shown: accent ? filled : outlined
    signal clicked()
    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight
    Accessible.ignored: true

    ZorvelAccentButton {
        id: filled
        objectName: choice.objectName + "Accent"
        visible: choice.accent
        enabled: choice.enabled
        fillColor: choice.accentFill
        labelColor: choice.accentInk
        text: choice.text
        minWidth: choice.minWidth
        leftPadding: 14 + choice.extraLeading
        isDefault: choice.isDefault
        isCancel: choice.isCancel
        onClicked: choice.clicked()
    }
    ZorvelOutlineButton {
        id: outlined
        objectName: choice.objectName + "Outline"
        visible: !choice.accent
        enabled: choice.enabled
        text: choice.text
        minWidth: choice.minWidth
        leftPadding: 14 + choice.extraLeading
        isDefault: choice.isDefault
        isCancel: choice.isCancel
        onClicked: choice.clicked()
    }
}
