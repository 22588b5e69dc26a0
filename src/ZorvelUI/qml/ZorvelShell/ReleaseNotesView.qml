import QtQuick
import ZorvelDesign
import ZorvelShell

// One update's release notes: the introduction, each section's heading and bulleted items, and the closing.
// Every text is plain and can be selected; an item's bold runs are weighted by us, never read as markup.
Column {
    id: notesView
    // {intro, sections: [{heading, items: [[{text, bold}]]}], closing}
    property var notes: ({})
    spacing: 10

    component ProseText: TextEdit {
        width: notesView.width
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        font.family: Zorvel.sans
        font.pixelSize: Zorvel.bodySize
        color: Zorvel.ink2
        selectionColor: Zorvel.alpha(Zorvel.honey, 0.45)
        selectedTextColor: Zorvel.ink
        activeFocusOnTab: false
    }

    ProseText {
        visible: text !== ""
        text: notesView.notes.intro || ""
    }
    Repeater {
        model: notesView.notes.sections || []
        delegate: Column {
            id: section
            required property var modelData
            width: notesView.width
            spacing: 10
            ZorvelKicker {
                visible: section.modelData.heading !== ""
                width: parent.width
                topPadding: 4
                text: section.modelData.heading
            }
            Repeater {
                model: section.modelData.items
                delegate: Item {
                    id: row
                    required property var modelData
                    width: section.width
                    height: itemText.height
                    // The dot's bottom edge sits 1.5 points above the text's first baseline.
                    Rectangle {
                        x: 0
                        y: itemText.y + firstLine.ascent - 1.5 - height
                        width: 5
                        height: 5
                        radius: 2.5
                        color: Zorvel.honeyInk
                    }
                    FontMetrics {
                        id: firstLine
                        font: itemText.font
                    }
                    ProseText {
                        id: itemText
                        x: 5 + 9
                        width: row.width - x
                        color: Zorvel.ink2
                        StyledRunsText {
                            document: itemText.textDocument
                            runs: row.modelData
                            color: Zorvel.ink2
                            boldColor: Zorvel.ink
                        }
                    }
                }
            }
        }
    }
    ProseText {
        visible: text !== ""
        topPadding: 4
        text: notesView.notes.closing || ""
    }
}
