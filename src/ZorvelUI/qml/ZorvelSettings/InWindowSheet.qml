import QtQuick
import ZorvelDesign

// A modal sheet inside the window: while `open`, it covers the window, dims what is under it and takes
// the keyboard's focus (the content's item marked `focus: true` gets it); Escape sends `cancelled`. When it
// closes, the focus goes back where it was (to the window's content when nothing had it).
FocusScope {
    id: sheet
    property bool open: false
    property real sheetWidth: 470
    default property alias content: body.data
    signal cancelled()
    property Item returnFocusTo: null

    anchors.fill: parent
    visible: open
    z: 1000

    onOpenChanged: {
        if (open) {
            returnFocusTo = Window.activeFocusItem;
            sheet.forceActiveFocus(Qt.OtherFocusReason);
            return;
        }
        // The sheet lets go of its focus first: the scope around it would otherwise hand it straight back to
        // the closed sheet, and Escape would go nowhere.
        const had = sheet.activeFocus;
        sheet.focus = false;
        if (returnFocusTo)
            returnFocusTo.forceActiveFocus(Qt.OtherFocusReason);
        else if (had)
            sheet.parent.forceActiveFocus(Qt.OtherFocusReason);
        returnFocusTo = null;
    }
    Keys.onEscapePressed: sheet.cancelled()

    Rectangle {
        anchors.fill: parent
        color: Zorvel.alpha(Zorvel.espresso, Zorvel.dark ? 0.66 : 0.32)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }
    Rectangle {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(28, (parent.height - height) / 3)
        width: sheet.sheetWidth
        height: body.implicitHeight
        radius: Zorvel.cardRadius
        color: Zorvel.paper
        border.width: 1
        border.color: Zorvel.line2
        clip: true
        Accessible.role: Accessible.Dialog
        FocusScope {
            id: body
            width: parent.width
            implicitHeight: childrenRect.height
            focus: true
        }
    }
}
