import QtQuick
import ZorvelDesign

// The design system's choosers, links, prose and path rows, enabled and disabled, for the gallery's
// pictures. Items whose objectName begins "focus:" are the ones the gallery shows focused, one at a time.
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
    readonly property var lanes: [
        { title: "Shown", value: "shown" },
        { title: "Hidden", value: "hidden" },
        { title: "Always Hidden", value: "alwaysHidden" }
    ]
    readonly property var profiles: [
        { value: "work", label: "Work" },
        { value: "home", label: "Home" },
        { value: "travel", label: "Travel" }
    ]

    Column {
        id: content
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 18

        ZorvelKicker { text: "Segmented" }
        Line {
            Caption { text: "enabled, disabled"; anchors.verticalCenter: parent.verticalCenter }
            ZorvelSegmented { objectName: "focus:segmented"; name: "Lane"; options: page.lanes; selection: "hidden" }
            ZorvelSegmented { name: "Lane (disabled)"; options: page.lanes; selection: "shown"; enabled: false }
        }

        ZorvelKicker { text: "Picker" }
        Line {
            Caption { text: "chosen, none, disabled"; anchors.verticalCenter: parent.verticalCenter }
            ZorvelPicker {
                objectName: "focus:picker"
                title: "Profile"
                options: page.profiles
                selection: "work"
                extraLabel: "New Profile…"
                width: 200
            }
            ZorvelPicker { title: "Item"; options: page.profiles; placeholder: "Choose an item…"; width: 200 }
            ZorvelPicker { title: "Profile (disabled)"; options: page.profiles; selection: "home"; width: 200; enabled: false }
        }

        ZorvelKicker { text: "Shortcut recorder" }
        Line {
            Caption { text: "set, none, problem, off" }
            ShortcutRecorder {
                objectName: "focus:recorder"
                width: 160
                current: ({ keyCode: 1, modifiers: 0x180000 })
            }
            ShortcutRecorder { width: 160; defaultDisplay: "Record Shortcut" }
            ShortcutRecorder {
                width: 160
                current: ({ keyCode: 49, modifiers: 0x100000 })
                problem: "Spotlight uses this shortcut."
            }
            ShortcutRecorder { width: 140; current: ({ keyCode: 3, modifiers: 0x140000 }); enabled: false }
        }

        ZorvelKicker { text: "Links and prose" }
        Line {
            Caption { text: "web, action, disabled"; anchors.verticalCenter: parent.verticalCenter }
            ZorvelLink { objectName: "focus:link"; text: "Privacy policy"; url: "https://zorvel.app/privacy" }
            ZorvelLink { text: "Show the log" }
            ZorvelLink { text: "Release notes"; url: "https://zorvel.app/releases"; enabled: false }
        }
        Line {
            Caption { text: "prose" }
            ZorvelProse {
                width: 560
                parts: [
                    { text: "Zorvel reads the menu bar through Accessibility. Turn it on in " },
                    { text: "System Settings", url: "x-apple.systempreferences:com.apple.preference.security" },
                    { text: ", then come back; read " },
                    { text: "how Zorvel uses it", url: "https://zorvel.app/accessibility" },
                    { text: "." }
                ]
            }
        }

        ZorvelKicker { text: "Side scroll fade" }
        Line {
            Caption { text: "both edges"; anchors.verticalCenter: parent.verticalCenter }
            Item {
                width: 420
                height: 26
                Flickable {
                    id: strip
                    anchors.fill: parent
                    clip: true
                    contentWidth: chips.implicitWidth
                    contentX: 80
                    Row {
                        id: chips
                        spacing: 6
                        Repeater {
                            model: ["Work", "Home", "Travel", "Presenting", "Focus", "Gaming", "Night", "Weekend"]
                            Rectangle {
                                required property string modelData
                                width: chip.implicitWidth + 20
                                height: 26
                                radius: Zorvel.chipRadius
                                color: Zorvel.card
                                border.width: 1
                                border.color: Zorvel.line2
                                Text {
                                    id: chip
                                    anchors.centerIn: parent
                                    text: parent.modelData
                                    font.family: Zorvel.sans
                                    font.pixelSize: 12
                                    color: Zorvel.ink
                                }
                            }
                        }
                    }
                }
                ZorvelSideScrollFade { flickable: strip }
            }
        }

        ZorvelCard {
            width: 600
            kicker: "Paths"
            ZorvelPathRow {
                title: "Data folder"
                note: "Settings, layout, profiles and rules live here. Hold {option} to copy the path."
                path: "~/Library/Application Support/Zorvel"
            }
            ZorvelRule {}
            ZorvelPathRow {
                title: "Diagnostics"
                path: "~/Library/Application Support/Zorvel/reconcile-log.jsonl"
            }
        }
    }
}
