import QtQuick
import QtQuick.Dialogs
import ZorvelDesign

// The Menu Bar Style pane: the tint, the edge and the icons. Every change redraws the bar's overlay at once.
ZorvelPane {
    id: pane
    required property var presenter

    title: "Menu Bar Style"
    blurb: "Tint the menu bar and change its edge. Clicks work as usual."
    savedAt: presenter.savedAt

    ZorvelCard {
        width: parent.width
        kicker: "Tint"
        ZorvelRow {
            title: "Tint the menu bar"
            ZorvelSwitch {
                label: "Tint the menu bar"
                checked: pane.presenter.tintEnabled
                onToggled: pane.presenter.setTintEnabled(checked)
            }
        }
        ZorvelRule { visible: pane.presenter.tintEnabled }
        ZorvelRow {
            visible: pane.presenter.tintEnabled
            title: "Color"
            ZorvelValue { text: pane.presenter.tintHex }
            Rectangle {
                id: swatch
                width: 44
                height: 22
                radius: 6
                color: pane.presenter.swatch
                border.width: 1
                border.color: Zorvel.buttonLine
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "Color"
                Accessible.onPressAction: colorDialog.open()
                Keys.onSpacePressed: colorDialog.open()
                Keys.onReturnPressed: colorDialog.open()
                ZorvelFocusRing {
                    controlRadius: 6
                    visible: swatch.activeFocus
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: colorDialog.open()
                }
            }
            ColorDialog {
                id: colorDialog
                selectedColor: pane.presenter.swatch
                onAccepted: pane.presenter.pickColor(selectedColor.r, selectedColor.g, selectedColor.b)
            }
        }
        ZorvelRule { visible: pane.presenter.tintEnabled }
        ZorvelRow {
            visible: pane.presenter.tintEnabled
            title: "Strength"
            RehideSlider {
                name: "Strength"
                from: 0
                to: 1
                stepSize: 0
                value: pane.presenter.tintOpacity
                readout: pane.presenter.strengthReadout
                onMoved: value => pane.presenter.setTintOpacity(value)
            }
            ZorvelValue {
                width: Zorvel.rowReadoutWidth
                horizontalAlignment: Text.AlignRight
                text: pane.presenter.strengthReadout
            }
        }
    }

    ZorvelCard {
        width: parent.width
        kicker: "Edge"
        ZorvelRow {
            title: "Thin line under the menu bar"
            ZorvelSwitch {
                label: "Thin line under the menu bar"
                checked: pane.presenter.borderEnabled
                onToggled: pane.presenter.setBorderEnabled(checked)
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Drop shadow under the menu bar"
            ZorvelSwitch {
                label: "Drop shadow under the menu bar"
                checked: pane.presenter.shadowEnabled
                onToggled: pane.presenter.setShadowEnabled(checked)
            }
        }
        ZorvelRule {}
        ZorvelRow {
            title: "Rounded corners"
            note: "Shows only with a tint on."
            RehideSlider {
                name: "Rounded corners"
                from: 0
                to: 12
                value: pane.presenter.cornerRadius
                readout: pane.presenter.cornerReadout
                onMoved: value => pane.presenter.setCornerRadius(value)
            }
            ZorvelValue {
                width: Zorvel.rowReadoutWidth
                horizontalAlignment: Text.AlignRight
                text: pane.presenter.cornerReadout
            }
        }
    }

    ZorvelCard {
        width: parent.width
        kicker: "Icons"
        ZorvelRow {
            title: "Pixel-perfect icons"
            note: "Shows each item's real pixels. Needs Screen & System Audio Recording."
            ZorvelSwitch {
                label: "Pixel-perfect icons"
                checked: pane.presenter.pixelPerfect
                onToggled: pane.presenter.setPixelPerfect(checked)
            }
        }
    }
}
