import QtQuick
import ZorvelDesign

// A rule's status tag: honey while the rule is acting, an outline otherwise.
Rectangle {
    id: tag
    property string text
    property bool active: false
    implicitWidth: label.implicitWidth + 10
    implicitHeight: label.implicitHeight + 3
    radius: 4
    color: active ? Zorvel.alpha(Zorvel.honey, 0.22) : "transparent"
    border.width: active ? 0 : 1
    border.color: Zorvel.line2
    Text {
        id: label
        anchors.centerIn: parent
        text: tag.text
        textFormat: Text.PlainText
        font.family: Zorvel.mono
        font.pixelSize: 9
        font.weight: Font.DemiBold
        font.letterSpacing: 0.5
        color: tag.active ? Zorvel.honeyInk : Zorvel.ink2
    }
}
