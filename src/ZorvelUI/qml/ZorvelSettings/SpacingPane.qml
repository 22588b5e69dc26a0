import QtQuick
import ZorvelDesign

// The Spacing pane: the gap between every menu-bar icon, written to the system's preferences, and the way
// to log out so that every app picks it up.
ZorvelPane {
    id: pane
    required property var presenter

    title: "Spacing"
    blurb: "Changes the space between every menu bar icon, not only the ones Zorvel manages."
    savedAt: presenter.savedAt
    Component.onCompleted: presenter.appeared()

    ZorvelCard {
        width: parent.width
        kicker: "Menu Bar Spacing"
        ZorvelRow {
            title: "Custom spacing"
            note: pane.presenter.customNote
            ZorvelSwitch {
                label: "Custom spacing"
                checked: pane.presenter.overriding
                onToggled: pane.presenter.setOverriding(checked)
            }
        }
        ZorvelRule { visible: pane.presenter.overriding }
        ZorvelRow {
            visible: pane.presenter.overriding
            title: "Spacing"
            note: "Smaller fits more icons."
            RehideSlider {
                name: "Spacing"
                from: 2
                to: 24
                value: pane.presenter.points
                readout: pane.presenter.pointsReadout
                onGrabbed: pane.presenter.sliderPressed()
                onMoved: value => pane.presenter.setPoints(value)
            }
            ZorvelValue {
                width: Zorvel.rowReadoutWidth
                horizontalAlignment: Text.AlignRight
                text: pane.presenter.pointsReadout
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Back to the system default"
            ZorvelOutlineButton {
                text: "Revert"
                column: true
                enabled: pane.presenter.overriding
                onClicked: pane.presenter.revert()
            }
        }
    }

    ZorvelNote {
        width: parent.width
        text: "Each app reads the spacing when it starts, so a change reaches all of them at your next login."
    }

    ZorvelCard {
        width: parent.width
        visible: pane.presenter.needsLogout
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        kicker: "Not Everywhere Yet"
        ZorvelWideRow {
            Column {
                width: parent.width
                spacing: 10
                FixedIconLabel {
                    width: parent.width
                    symbol: "arrow.triangle.2.circlepath"
                    text: "Log out to see this in every app"
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: "Log out of your Mac and back in (Apple menu → Log Out). You don't need to quit Zorvel or restart. Save your work first."
                    font.family: Zorvel.sans
                    font.pixelSize: 12
                    color: Zorvel.ink2
                }
                Text {
                    width: parent.width
                    visible: pane.presenter.logoutRefused
                    wrapMode: Text.Wrap
                    text: "macOS didn't let Zorvel start the logout. Choose Apple menu → Log Out, or allow Zorvel under Privacy & Security → Automation."
                    font.family: Zorvel.sans
                    font.pixelSize: 11
                    color: Zorvel.danger
                }
                Row {
                    spacing: 10
                    ZorvelAccentButton {
                        text: "Log Out Now…"
                        onClicked: pane.presenter.logOut()
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "macOS asks you to confirm first."
                        font.family: Zorvel.sans
                        font.pixelSize: 11
                        color: Zorvel.ink2
                    }
                }
            }
        }
    }
}
