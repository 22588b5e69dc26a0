import QtQuick
import QtQuick.Controls
import ZorvelDesign
import SimDesktop.Display

// The simulated Mac at its real size, and beside it the panel that drives it.
Rectangle {
    id: desktop
    required property var controller
    color: Zorvel.paper2
    implicitWidth: display.displaysWidth + panel.width + 24
    implicitHeight: Math.max(display.displaysHeight + 16, 760)

    SimDisplay {
        id: display
        objectName: "display"
        x: 8
        y: 8
        width: displaysWidth
        height: displaysHeight
        focus: true
    }

    Rectangle {
        id: panel
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 300
        color: Zorvel.paper

        Flickable {
            anchors.fill: parent
            anchors.margins: 16
            contentHeight: column.implicitHeight
            clip: true

            Column {
                id: column
                width: parent.width
                spacing: 6

                Text {
                    text: "SIMULATED MAC"
                    font.family: Zorvel.mono
                    font.pointSize: 9
                    font.letterSpacing: 1.5
                    color: Zorvel.ink2
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "Click Zorvel's icon in the bar, or ⌘-drag (Super-drag) an item. ⌥⌘S reveals, ⌥⌘F searches."
                    font.family: Zorvel.sans
                    font.pointSize: 10
                    color: Zorvel.ink2
                }
                Row {
                    spacing: 6
                    ZorvelOutlineButton {
                        compact: true
                        text: "⌥⌘S"
                        onClicked: desktop.controller.pressHotKey(1, true, true, false, false)
                    }
                    ZorvelOutlineButton {
                        compact: true
                        text: "⌥⌘F"
                        onClicked: desktop.controller.pressHotKey(3, true, true, false, false)
                    }
                }

                Text { text: "Address"; font.family: Zorvel.sans; font.pointSize: 11; font.bold: true; color: Zorvel.ink; topPadding: 8 }
                Row {
                    spacing: 6
                    width: parent.width
                    TextField {
                        id: address
                        width: parent.width - openButton.width - 6
                        placeholderText: "zorvel://settings/general"
                        font.family: Zorvel.mono
                        font.pointSize: 10
                        onAccepted: desktop.controller.openUrl(text)
                    }
                    ZorvelOutlineButton {
                        id: openButton
                        compact: true
                        text: "Open"
                        onClicked: desktop.controller.openUrl(address.text)
                    }
                }

                Text { text: "Mac"; font.family: Zorvel.sans; font.pointSize: 11; font.bold: true; color: Zorvel.ink; topPadding: 8 }
                PanelSwitch {
                    label: "Accessibility trust for Zorvel"
                    on: desktop.controller.trusted
                    onToggled: (on) => desktop.controller.setTrusted(on)
                }
                PanelSwitch {
                    label: "Menu bar hides automatically"
                    on: desktop.controller.autoHide
                    onToggled: (on) => desktop.controller.setAutoHide(on)
                }
                PanelSwitch {
                    label: "Second display"
                    on: desktop.controller.displayCount > 1
                    onToggled: (on) => on ? desktop.controller.addDisplay() : desktop.controller.removeDisplay()
                }
                PanelSwitch {
                    label: "On battery"
                    on: desktop.controller.onBattery
                    onToggled: (on) => desktop.controller.setPower(desktop.controller.battery, on)
                }
                Row {
                    spacing: 8
                    Text { text: "Battery " + desktop.controller.battery + "%"; font.family: Zorvel.sans; font.pointSize: 11; color: Zorvel.ink; width: 90 }
                    Slider {
                        width: 170
                        from: 0
                        to: 100
                        stepSize: 1
                        value: desktop.controller.battery
                        onMoved: desktop.controller.setPower(value, desktop.controller.onBattery)
                    }
                }
                PanelSwitch {
                    label: "Focus on"
                    on: desktop.controller.focused
                    onToggled: (on) => desktop.controller.setFocused(on)
                }
                Row {
                    spacing: 6
                    Text { text: "Wi-Fi"; font.family: Zorvel.sans; font.pointSize: 11; color: Zorvel.ink; width: 40; anchors.verticalCenter: parent.verticalCenter }
                    Repeater {
                        model: ["Home", "Office", "Café", ""]
                        ZorvelOutlineButton {
                            required property string modelData
                            compact: true
                            text: modelData === "" ? "Off" : modelData
                            border.color: desktop.controller.network === modelData ? Zorvel.honey : Zorvel.buttonLine
                            onClicked: desktop.controller.joinNetwork(modelData)
                        }
                    }
                }

                Text { text: "Applications"; font.family: Zorvel.sans; font.pointSize: 11; font.bold: true; color: Zorvel.ink; topPadding: 8 }
                Repeater {
                    model: desktop.controller.applications
                    PanelSwitch {
                        required property var modelData
                        label: modelData.name
                        on: modelData.running
                        onToggled: (on) => on ? desktop.controller.launch(modelData.key) : desktop.controller.quit(modelData.key)
                    }
                }
            }
        }
    }
}
