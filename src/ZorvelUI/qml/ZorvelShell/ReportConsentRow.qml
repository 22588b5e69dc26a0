import QtQuick
import ZorvelDesign

// The consent to send: the switch and its sentence, which flips it too; both held still while sending.
Row {
    id: row
    required property var report
    property int fontSize: Zorvel.bodySize
    readonly property string sentence: "Send this report to " + report.appName + " over the internet"
    spacing: 10

    ZorvelSwitch {
        objectName: "consentSwitch"
        anchors.verticalCenter: parent.verticalCenter
        label: row.sentence
        checked: row.report.sendingAllowed
        enabled: row.report.phase !== "sending"
        onToggled: row.report.setSendingAllowed(checked)
    }
    Text {
        objectName: "consentSentence"
        anchors.verticalCenter: parent.verticalCenter
        text: row.sentence
        textFormat: Text.PlainText
        font.family: Zorvel.sans
        font.pixelSize: row.fontSize
        color: Zorvel.ink
        Accessible.ignored: true
        MouseArea {
            anchors.fill: parent
            onClicked: row.report.flipSendingAllowed()
        }
    }
}
