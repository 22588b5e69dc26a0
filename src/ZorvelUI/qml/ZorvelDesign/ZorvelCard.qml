import QtQuick
import ZorvelDesign

// A card: an optional kicker, 8 points above a rounded panel on the card ground. Its rows stack in order;
// put a ZorvelRule between two rows.
Column {
    id: card
    property string kicker
    default property alias content: body.data
    spacing: 8

    ZorvelKicker {
        visible: card.kicker !== ""
        width: parent.width
        leftPadding: 2
        text: card.kicker
    }
    Rectangle {
        width: parent.width
        height: body.implicitHeight
        radius: Zorvel.cardRadius
        color: Zorvel.card
        border.width: 1
        border.color: Zorvel.cardLine
        Column {
            id: body
            width: parent.width
        }
    }
}
