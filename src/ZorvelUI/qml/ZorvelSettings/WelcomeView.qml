import QtQuick
import ZorvelDesign

// The welcome tour's window content: the step tabs in the title strip, the step shown, and the footer that
// moves through the steps and ends the tour. Escape asks the window to close, which is not finishing.
ZorvelWindowFrame {
    id: view
    required property var presenter
    signal closeRequested()
    // The shell's window, which closes on that ask.
    property QtObject controller: null
    onCloseRequested: if (controller) controller.close()

    title: "Welcome to Zorvel"
    width: 600
    height: 500
    focus: true
    Keys.onEscapePressed: view.closeRequested()

    accessory: [
        WelcomeTabs {
            steps: view.presenter.steps
            current: view.presenter.page
            onChosen: page => view.presenter.choose(page)
        }
    ]

    Item {
        width: view.width
        height: view.contentHeight
        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: body.implicitHeight
            // A step that fits leaves drags to the frame, which moves the window.
            interactive: contentHeight > height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Item {
                id: body
                x: 32
                width: scroller.width - 64
                implicitHeight: (view.presenter.page === 0 ? welcome : view.presenter.page === 1 ? permission
                                                                                                 : ready).implicitHeight + 48
                Column {
                    id: welcome
                    visible: view.presenter.page === 0
                    y: 24
                    width: parent.width
                    spacing: 14
                    AppMark {
                        size: 96
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "A menu bar that keeps only what you want."
                        font.family: Zorvel.serif
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        color: Zorvel.ink
                    }
                    Text {
                        width: Math.min(parent.width, 440)
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "Zorvel tucks menu bar icons away and brings them back with a click, a shortcut, or a rule."
                        font.family: Zorvel.sans
                        font.pixelSize: 13
                        color: Zorvel.ink2
                    }
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        topPadding: 6
                        spacing: 6
                        width: 440
                        FixedIconLabel { width: parent.width; symbol: "network.slash"; text: "No telemetry, no analytics, no tracking" }
                        FixedIconLabel { width: parent.width; symbol: "internaldrive"; text: "Your settings stay on this Mac unless you sync them with iCloud" }
                        FixedIconLabel { width: parent.width; symbol: "eye.slash"; text: "Asks to see your screen only if you opt in" }
                    }
                }
                Column {
                    id: permission
                    visible: view.presenter.page === 1
                    y: 24
                    width: parent.width
                    spacing: 14
                    SymbolIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: view.presenter.trusted ? "checkmark.seal.fill" : "hand.raised.circle"
                        size: 56
                        color: view.presenter.trusted ? Zorvel.honeyInk : Zorvel.ink2
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: view.presenter.permissionHeadline
                        font.family: Zorvel.serif
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        color: Zorvel.ink
                    }
                    Text {
                        width: Math.min(parent.width, 440)
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "Zorvel needs it to see where menu bar icons sit and to move them. It uses it for nothing else."
                        font.family: Zorvel.sans
                        font.pixelSize: 13
                        color: Zorvel.ink2
                    }
                    Text {
                        visible: view.presenter.trusted
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: view.presenter.permissionOn
                        font.family: Zorvel.sans
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: Zorvel.honeyInk
                    }
                    ZorvelAccentButton {
                        visible: !view.presenter.trusted
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Open System Settings"
                        onClicked: view.presenter.openSystemSettings()
                    }
                    Text {
                        visible: !view.presenter.trusted
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: view.presenter.permissionInstruction
                        font.family: Zorvel.sans
                        font.pixelSize: 11
                        color: Zorvel.ink2
                    }
                }
                Column {
                    id: ready
                    visible: view.presenter.page === 2
                    y: 24
                    width: parent.width
                    spacing: 12
                    Text {
                        width: parent.width
                        bottomPadding: 6
                        wrapMode: Text.WordWrap
                        text: "You're set. Here's how Zorvel works:"
                        font.family: Zorvel.serif
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        color: Zorvel.ink
                    }
                    Repeater {
                        model: view.presenter.readyLines
                        FixedIconLabel {
                            required property var modelData
                            width: ready.width
                            symbol: modelData.symbol
                            text: modelData.text
                        }
                    }
                }
            }
        }
        ZorvelScrollFade {
            flickable: scroller
            ground: Zorvel.paper
        }
    }

    footer: [
        ZorvelOutlineButton {
            visible: view.presenter.page > 0
            anchors.verticalCenter: parent.verticalCenter
            text: "Back"
            onClicked: view.presenter.back()
        },
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            ZorvelAccentButton {
                visible: view.presenter.page < 2
                text: view.presenter.page === 1 ? view.presenter.continueTitle : "Continue"
                isDefault: visible
                onClicked: view.presenter.next()
            }
            ZorvelOutlineButton {
                visible: view.presenter.page === 2
                text: "Done"
                onClicked: view.presenter.finish(false)
            }
            ZorvelAccentButton {
                visible: view.presenter.page === 2
                text: "Open Menu Bar Layout"
                minWidth: 160
                isDefault: visible
                onClicked: view.presenter.finish(true)
            }
        }
    ]
}
