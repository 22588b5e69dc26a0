import QtQuick
import ZorvelDesign

// Every control of the design system, enabled and disabled, for the gallery's pictures. Items whose
// objectName begins "focus:" are the ones the gallery shows focused, one at a time.
Rectangle {
    id: page
    width: 900
    height: content.implicitHeight + 48
    color: Zorvel.paper

    component Caption: Text {
        font.family: Zorvel.mono
        font.pixelSize: 10
        color: Zorvel.ink2
        width: 150
    }
    component Line: Row {
        spacing: 14
    }

    Column {
        id: content
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 18

        ZorvelKicker { text: "Buttons" }
        Line {
            Caption { text: "enabled"; anchors.verticalCenter: parent.verticalCenter }
            ZorvelAccentButton { text: "Move to Applications"; objectName: "focus:accent" }
            ZorvelOutlineButton { text: "Not Now"; objectName: "focus:outline" }
            ZorvelOutlineButton { text: "Delete Profile"; destructive: true }
            ZorvelOutlineButton { text: "Switch"; compact: true; anchors.verticalCenter: parent.verticalCenter }
            ZorvelOutlineButton { text: "Export…"; column: true }
        }
        Line {
            Caption { text: "disabled"; anchors.verticalCenter: parent.verticalCenter }
            ZorvelAccentButton { text: "Moving…"; enabled: false }
            ZorvelOutlineButton { text: "Not Now"; enabled: false }
            ZorvelOutlineButton { text: "Delete Profile"; destructive: true; enabled: false }
            ZorvelOutlineButton { text: "Switch"; compact: true; enabled: false; anchors.verticalCenter: parent.verticalCenter }
        }

        ZorvelKicker { text: "Switches and readouts" }
        Line {
            Caption { text: "on, off, disabled"; anchors.verticalCenter: parent.verticalCenter }
            ZorvelSwitch { label: "Live layout"; checked: true; objectName: "focus:switch" }
            ZorvelSwitch { label: "Show in Dock" }
            ZorvelSwitch { label: "Disabled on"; checked: true; enabled: false }
            ZorvelSwitch { label: "Disabled off"; enabled: false }
            ZorvelValue { text: "0.65 s"; anchors.verticalCenter: parent.verticalCenter }
        }

        ZorvelKicker { text: "Text fields" }
        Line {
            Caption { text: "prompt, text, disabled"; anchors.verticalCenter: parent.verticalCenter }
            ZorvelTextField { title: "Profile name"; prompt: "Work"; width: 200; objectName: "focus:field" }
            ZorvelTextField { title: "Alias"; text: "cal"; width: 200 }
            ZorvelTextField { title: "Disabled"; text: "Office"; width: 200; enabled: false }
        }

        ZorvelKicker { text: "Progress" }
        Line {
            Caption { text: "none, part, full, moving"; anchors.verticalCenter: parent.verticalCenter }
            ZorvelProgressBar { fraction: 0; width: 150; anchors.verticalCenter: parent.verticalCenter }
            ZorvelProgressBar { fraction: 0.4; width: 150; anchors.verticalCenter: parent.verticalCenter }
            ZorvelProgressBar { fraction: 1; width: 150; anchors.verticalCenter: parent.verticalCenter }
            ZorvelProgressBar { width: 150; anchors.verticalCenter: parent.verticalCenter }
        }

        ZorvelKicker { text: "Window strip" }
        Line {
            Caption { text: "hidden title bar" }
            Rectangle {
                width: 460
                height: strip.height + 28
                color: Zorvel.paper2
                ZorvelWindowStrip { id: strip }
            }
        }

        ZorvelKicker { text: "Key caps" }
        Line {
            Caption { text: "menu, prose, field"; anchors.verticalCenter: parent.verticalCenter }
            KeyCaps { keys: ["⌥", "⌘", "S"]; weight: "menu" }
            KeyCaps { keys: ["⌥", "⌘", "S"]; weight: "prose" }
            KeyCaps { keys: ["⌃", "⌥", "Space"]; weight: "field"; pointSize: 12 }
            KeyCaps { keys: ["⌘", "Q"]; enabled: false }
        }
        Line {
            Caption { text: "keys in text" }
            ZorvelKeysText {
                width: 560
                text: "Press {⌥⌘S} in any app, type part of an item's name, and press {Return} to open it. "
                      + "{command+1} to {command+9} pick from the list; hold {option} for Always Hidden; a lone { stays."
            }
        }
    }
}
