import QtQuick
import ZorvelDesign

// The divider between two rows of a card, inset from its left edge.
Item {
    implicitHeight: 1
    width: parent ? parent.width : 0
    Rectangle {
        x: 16
        // Stops short of the card's outline.
        width: parent.width - 17
        height: 1
        color: Zorvel.line
    }
}
