import QtQuick
import ZorvelDesign

// A pane's guide: "How This Page Works", the pane's symbol and title, then every step with its symbol, title
// and text (brace groups as key caps). Done or Escape sends `done`.
Column {
    id: card
    // {pane, title, symbol, steps: [{symbol, title, text}]}
    property var guide: ({})
    signal done()

    width: 470
    padding: 26
    spacing: 0

    Row {
        spacing: 8
        AppMark {
            size: 24
            anchors.verticalCenter: parent.verticalCenter
        }
        ZorvelKicker {
            anchors.verticalCenter: parent.verticalCenter
            text: "How This Page Works"
        }
    }
    Row {
        topPadding: 5
        bottomPadding: 16
        spacing: 10
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: card.guide.symbol || ""
            size: 19
            color: Zorvel.honeyInk
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: card.guide.title || ""
            font.family: Zorvel.serif
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: Zorvel.ink
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    Column {
        width: card.width - 52
        spacing: 14
        Repeater {
            model: card.guide.steps || []
            Row {
                id: step
                required property var modelData
                width: parent.width
                spacing: 12
                Item {
                    width: 22
                    height: 18
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: step.modelData.symbol
                        size: 15
                        color: step.modelData.tint ? Zorvel.token(step.modelData.tint) : Zorvel.honeyInk
                    }
                }
                Column {
                    width: step.width - 22 - 12
                    spacing: 3
                    Text {
                        width: parent.width
                        text: step.modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.family: Zorvel.sans
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Zorvel.ink
                    }
                    ZorvelKeysText {
                        width: parent.width
                        text: step.modelData.text
                        size: 12
                        color: Zorvel.ink2
                    }
                }
            }
        }
    }
    Item {
        width: card.width - 52
        height: 20 + doneButton.implicitHeight
        ZorvelAccentButton {
            id: doneButton
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: "Done"
            focus: true
            onClicked: card.done()
        }
    }
}
