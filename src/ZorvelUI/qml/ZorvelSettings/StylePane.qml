import QtQuick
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
            ZorvelColorWell {
                name: "Color"
                color: pane.presenter.swatch
                onPicked: choice => pane.presenter.pickColor(choice.r, choice.g, choice.b)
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
