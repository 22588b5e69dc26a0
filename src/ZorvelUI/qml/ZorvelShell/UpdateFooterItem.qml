import QtQuick
import ZorvelDesign

// One item of the update window's footer: an outline or accent button that runs a session action, or a
// small monospaced text where there is nothing to press.
Item {
    id: item
    required property var modelData
    required property var update
    readonly property string kind: modelData.kind

    implicitWidth: kind === "text" ? label.implicitWidth : kind === "accent" ? accent.implicitWidth : outline.implicitWidth
    implicitHeight: kind === "text" ? label.implicitHeight : 30
    width: implicitWidth
    height: implicitHeight

    ZorvelOutlineButton {
        id: outline
        visible: item.kind === "outline"
        anchors.fill: parent
        text: item.modelData.title
        minWidth: ZorvelFooter.update
        onClicked: item.update.run(item.modelData.action)
    }
    ZorvelAccentButton {
        id: accent
        visible: item.kind === "accent"
        anchors.fill: parent
        text: item.modelData.title
        minWidth: ZorvelFooter.update
        isDefault: item.modelData.isDefault
        onClicked: item.update.run(item.modelData.action)
    }
    Text {
        id: label
        visible: item.kind === "text"
        anchors.verticalCenter: parent.verticalCenter
        text: item.modelData.title
        font.family: Zorvel.mono
        font.pixelSize: Zorvel.noteSize
        color: Zorvel.ink2
    }
}
