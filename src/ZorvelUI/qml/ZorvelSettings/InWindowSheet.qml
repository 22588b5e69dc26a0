import QtQuick
import ZorvelDesign

// A modal sheet inside the window: while `open`, it covers the window, dims what is under it and takes
// the keyboard's focus (the content's item marked `focus: true` gets it); Escape sends `cancelled`, and Tab and
// Shift-Tab go round the sheet's own controls. When it closes, the focus goes back where it was (to the window's
// content when nothing had it).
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
        lastFocusInside = null;
    }
    Keys.onEscapePressed: sheet.cancelled()

    // A Mac's sheet keeps the keyboard: Tab from its last control (Shift-Tab from its first) would walk on into
    // the window under it, where Return or Space presses a button the sheet hides. Focus that lands there goes
    // round to the sheet's other end instead. Lists that the sheet's pickers open stand outside the window's
    // content and keep the focus they take.
    property Item lastFocusInside: null
    function within(item, ancestor) {
        for (let up = item; up; up = up.parent)
            if (up === ancestor) return true;
        return false;
    }
    function holds(item) { return within(item, sheet); }
    function underSheet(item) { return !holds(item) && within(item, sheet.parent); }
    // Once the window has finished moving the focus out of the sheet, on to the sheet's next item that way.
    function wrapFocus(forward) {
        const outside = sheet.Window.activeFocusItem;
        if (!sheet.open || !outside || !underSheet(outside)) return;
        for (let next = outside.nextItemInFocusChain(forward); next && next !== outside;
             next = next.nextItemInFocusChain(forward)) {
            if (holds(next)) {
                next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
                return;
            }
        }
        sheet.forceActiveFocus(Qt.OtherFocusReason);
    }
    Connections {
        target: sheet.Window.window
        function onActiveFocusItemChanged() {
            const item = sheet.Window.activeFocusItem;
            if (!sheet.open || !item) return;
            if (sheet.holds(item)) {
                sheet.lastFocusInside = item;
                return;
            }
            if (!sheet.underSheet(item)) return;
            // Tab went forward when the item after the last one inside holds the focus now (a scope hands it on
            // to its own focused child).
            const ahead = sheet.lastFocusInside ? sheet.lastFocusInside.nextItemInFocusChain(true) : null;
            const forward = !ahead || sheet.within(item, ahead) || sheet.within(ahead, item);
            Qt.callLater(sheet.wrapFocus, forward);
        }
    }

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
        objectName: "sheetPanel"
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
