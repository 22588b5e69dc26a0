import QtQuick
import ZorvelDesign

// The New Rule / Edit Rule sheet: the sentence the rule reads as, then When, Do This and Name, each row
// only where the chosen kinds need it; Cancel and the save button below. Every value is the builder's.
FocusScope {
    id: sheet
    required property var builder
    // The window's room for the form: the sheet never grows past the window it lies in.
    property real maxScrollHeight: 520
    readonly property real chromeHeight: header.height + footerBand.height + 2
    width: 780
    implicitHeight: content.implicitHeight

    component Info: Text {
        width: parent ? parent.width : 300
        textFormat: Text.PlainText
        font.family: Zorvel.sans
        font.pixelSize: 11
        color: Zorvel.ink2
        wrapMode: Text.Wrap
    }
    // A permission's button is secondary: the sheet's one honey button is its default, the save button.
    component AskButton: ZorvelOutlineButton {
        width: Zorvel.rowFieldWidth
        fill: true
    }

    // The sheet's edge: a honey line inside its border.
    Rectangle {
        anchors.fill: parent
        z: 10
        radius: 14
        color: "transparent"
        border.width: 1.5
        border.color: Zorvel.alpha(Zorvel.honey, 0.55)
    }

    Column {
        id: content
        width: parent.width

        Column {
            id: header
            width: parent.width
            leftPadding: 24
            rightPadding: 24
            topPadding: 22
            bottomPadding: 16
            spacing: 4
            ZorvelKicker { text: sheet.builder.kicker }
            Text {
                objectName: "sentence"
                width: parent.width - 48
                text: sheet.builder.sentence
                textFormat: Text.PlainText
                font.family: Zorvel.serif
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: Zorvel.ink
                wrapMode: Text.Wrap
            }
        }
        Rectangle { width: parent.width; height: 1; color: Zorvel.line }

        Item {
            width: parent.width
            height: Math.min(sheet.builder.scrollHeight, sheet.maxScrollHeight)
            Flickable {
                id: scroller
                anchors.fill: parent
                // The form with its padding, which is what the sheet reports as the form's height.
                contentHeight: form.implicitHeight + 48
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: form
                    x: 24
                    y: 24
                    width: scroller.width - 48
                    spacing: 18
                    onImplicitHeightChanged: sheet.builder.formHeight = implicitHeight + 48
                    Component.onCompleted: sheet.builder.formHeight = implicitHeight + 48

                    ZorvelCard {
                        id: whenCard
                        width: parent.width
                        kicker: "When"
                        ZorvelRow {
                            title: "Condition"
                            ZorvelPicker {
                                objectName: "condition"
                                title: "Condition"
                                width: Zorvel.rowFieldWidth
                                placeholder: ""
                                options: sheet.builder.conditionOptions
                                selection: sheet.builder.conditionKind
                                onActivated: value => sheet.builder.conditionKind = value
                            }
                        }
                        readonly property bool battery: sheet.builder.conditionKind === "batteryBelow"
                                                        || sheet.builder.conditionKind === "batteryAbove"
                        ZorvelRule { visible: whenCard.battery }
                        ZorvelRow {
                            visible: whenCard.battery
                            title: sheet.builder.conditionKind === "batteryAbove" ? "Above" : "Below"
                            note: sheet.builder.conditionKind === "batteryAbove"
                                  ? "For example, 80% to know when it has charged enough." : ""
                            RehideSlider {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "Battery threshold"
                                width: 199
                                from: 5
                                to: 95
                                stepSize: 5
                                value: sheet.builder.batteryPct
                                onMoved: percent => sheet.builder.batteryPct = percent
                            }
                            ZorvelValue {
                                objectName: "percent"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 53
                                rightPadding: 9
                                horizontalAlignment: Text.AlignRight
                                text: sheet.builder.percentText
                            }
                        }
                        readonly property bool wifi: sheet.builder.conditionKind === "wifiSSID"
                        ZorvelRule { visible: whenCard.wifi }
                        ZorvelRow {
                            visible: whenCard.wifi && sheet.builder.offersNetworks
                            title: "Network"
                            note: "Networks this Mac remembers, hotspots included."
                            ZorvelPicker {
                                title: "Network"
                                width: Zorvel.rowFieldWidth
                                placeholder: "Choose a network"
                                options: sheet.builder.networkOptions
                                selection: sheet.builder.ssid
                                onActivated: value => sheet.builder.ssid = value
                            }
                        }
                        ZorvelWideRow {
                            visible: whenCard.wifi && !sheet.builder.offersNetworks
                            Info { text: "This Mac doesn't remember any Wi-Fi networks yet. Join one, then come back." }
                        }
                        ZorvelRule { visible: whenCard.wifi && sheet.builder.needsLocation }
                        ZorvelRow {
                            visible: whenCard.wifi && sheet.builder.needsLocation
                            title: "Needs Location access"
                            note: "macOS only tells apps which Wi-Fi you're on if they have Location access. Zorvel doesn't use your location."
                            AskButton {
                                text: sheet.builder.locationButton
                                onClicked: sheet.builder.requestLocation()
                            }
                        }
                        readonly property bool focusKind: sheet.builder.conditionKind === "focusActive"
                        ZorvelRule { visible: whenCard.focusKind }
                        ZorvelWideRow {
                            visible: whenCard.focusKind
                            Info { text: "Any Focus counts. Only whether a Focus is on. macOS doesn't tell apps which Focus, and a Focus with Share Focus Status off counts as none." }
                        }
                        ZorvelRule { visible: whenCard.focusKind && sheet.builder.needsFocus }
                        ZorvelRow {
                            visible: whenCard.focusKind && sheet.builder.needsFocus
                            title: "Needs Focus status"
                            note: "macOS asks once whether Zorvel may know when a Focus is on."
                            AskButton {
                                text: sheet.builder.focusButton
                                onClicked: sheet.builder.requestFocus()
                            }
                        }
                        readonly property bool app: sheet.builder.conditionKind === "appRunning"
                                                    || sheet.builder.conditionKind === "appFrontmost"
                        ZorvelRule { visible: whenCard.app }
                        ZorvelRow {
                            visible: whenCard.app
                            title: "App"
                            note: "Open apps, or Other App\u2026 for any other."
                            ZorvelPicker {
                                title: "App"
                                width: Zorvel.rowFieldWidth
                                placeholder: "Choose an app"
                                options: sheet.builder.appOptions
                                selection: sheet.builder.bundleID
                                extraLabel: "Other App\u2026"
                                onActivated: value => sheet.builder.bundleID = value
                                onExtraChosen: sheet.builder.chooseOtherApp()
                            }
                        }
                    }

                    ZorvelCard {
                        id: doCard
                        width: parent.width
                        kicker: "Do This"
                        ZorvelRow {
                            title: "Action"
                            ZorvelPicker {
                                objectName: "action"
                                title: "Action"
                                width: Zorvel.rowFieldWidth
                                placeholder: ""
                                options: sheet.builder.actionOptions
                                selection: sheet.builder.actionKind
                                onActivated: value => sheet.builder.actionKind = value
                            }
                        }
                        readonly property bool item: sheet.builder.actionKind === "moveItem"
                                                     || sheet.builder.actionKind === "revealItem"
                        readonly property bool hasItems: sheet.builder.itemOptions.length > 0
                        ZorvelRule { visible: doCard.item }
                        ZorvelRow {
                            visible: doCard.item && doCard.hasItems
                            title: "Item"
                            ZorvelPicker {
                                title: "Item"
                                width: Zorvel.rowFieldWidth
                                placeholder: "Choose an item"
                                options: sheet.builder.itemOptions
                                selection: sheet.builder.itemKey
                                onActivated: value => sheet.builder.itemKey = value
                            }
                        }
                        ZorvelWideRow {
                            visible: doCard.item && !doCard.hasItems
                            Row {
                                spacing: 4
                                Info {
                                    width: implicitWidth
                                    text: "Zorvel can't see any menu bar items yet. The fix is in"
                                }
                                ZorvelLink {
                                    text: "Menu Bar Layout"
                                    size: 11
                                    onClicked: sheet.builder.openPane("arrange")
                                }
                            }
                        }
                        ZorvelRule { visible: sheet.builder.actionKind === "moveItem" }
                        ZorvelRow {
                            visible: sheet.builder.actionKind === "moveItem"
                            title: "Lane"
                            ZorvelSegmented {
                                name: "Lane"
                                options: sheet.builder.laneOptions.map(o => ({ title: o.label, value: o.value }))
                                selection: sheet.builder.lane
                                onActivated: value => sheet.builder.lane = value
                            }
                        }
                        readonly property bool profile: sheet.builder.actionKind === "switchProfile"
                        readonly property bool hasProfiles: sheet.builder.profileOptions.length > 0
                        ZorvelRule { visible: doCard.profile }
                        ZorvelRow {
                            visible: doCard.profile && doCard.hasProfiles
                            title: "Profile"
                            ZorvelPicker {
                                title: "Profile"
                                width: Zorvel.rowFieldWidth
                                placeholder: "Choose a profile"
                                options: sheet.builder.profileOptions
                                selection: sheet.builder.profileId
                                onActivated: value => sheet.builder.profileId = value
                            }
                        }
                        ZorvelWideRow {
                            visible: doCard.profile && !doCard.hasProfiles
                            Row {
                                spacing: 4
                                Info {
                                    width: implicitWidth
                                    text: "Save a profile first, in"
                                }
                                ZorvelLink {
                                    text: "Profiles"
                                    size: 11
                                    onClicked: sheet.builder.openPane("profiles")
                                }
                            }
                        }
                        readonly property bool notify: sheet.builder.actionKind === "notify"
                        ZorvelRule { visible: doCard.notify }
                        ZorvelRow {
                            visible: doCard.notify
                            title: "Message"
                            note: "A banner from Zorvel, on this Mac. Nothing is sent anywhere."
                            ZorvelTextField {
                                objectName: "message"
                                title: "Message"
                                prompt: sheet.builder.suggestedName
                                acceptsPrompt: true
                                text: sheet.builder.message
                                onTextChanged: sheet.builder.message = text
                                onSubmitted: if (sheet.builder.valid) sheet.builder.save()
                                onCancelled: sheet.builder.cancel()
                            }
                        }
                        ZorvelRule { visible: doCard.notify && sheet.builder.needsNotifications }
                        ZorvelRow {
                            visible: doCard.notify && sheet.builder.needsNotifications
                            title: "Needs notification permission"
                            note: "macOS asks once, the first time a rule like this fires."
                            AskButton {
                                text: "Allow Notifications\u2026"
                                onClicked: sheet.builder.requestNotifications()
                            }
                        }
                    }

                    ZorvelCard {
                        width: parent.width
                        kicker: "Name"
                        ZorvelRow {
                            title: "Name"
                            note: sheet.builder.hint
                            ZorvelTextField {
                                objectName: "name"
                                title: "Name"
                                focus: true
                                prompt: sheet.builder.suggestedName
                                acceptsPrompt: true
                                text: sheet.builder.name
                                onTextChanged: sheet.builder.name = text
                                onSubmitted: if (sheet.builder.valid) sheet.builder.save()
                                onCancelled: sheet.builder.cancel()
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
        Rectangle { width: parent.width; height: 1; color: Zorvel.line }

        Rectangle {
            id: footerBand
            width: parent.width
            height: footer.implicitHeight + 28
            radius: 14
            color: Zorvel.paper2
            // Square at the top, where it meets the line; rounded below, inside the sheet's edge.
            Rectangle {
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            Row {
                id: footer
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                ZorvelOutlineButton {
                    objectName: "cancel"
                    text: "Cancel"
                    minWidth: 100
                    isCancel: true
                    Accessible.description: "Cancel"
                    onClicked: sheet.builder.cancel()
                }
                ZorvelAccentButton {
                    objectName: "save"
                    text: sheet.builder.saveLabel
                    minWidth: 100
                    isDefault: true
                    enabled: sheet.builder.valid
                    onClicked: sheet.builder.save()
                }
            }
        }
    }
}
