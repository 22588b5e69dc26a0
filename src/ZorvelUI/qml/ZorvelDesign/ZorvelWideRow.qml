import QtQuick
import ZorvelDesign

// A card row whose content spans the card's whole width, inside the rows' padding.
Item {
    default property alias content: body.data
    width: parent ? parent.width : 640
    implicitHeight: body.implicitHeight + 22
    Column {
        id: body
        x: 16
        y: 11
        width: parent.width - 32
        spacing: 8
    }
}
