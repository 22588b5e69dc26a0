import QtQuick
import QtQuick.Templates as T
import ZorvelDesign

// The card a menu or a picker's list opens on: as big as what it holds (at least `minWidth`, at most
// `maxWidth` wide), on the card ground in a thin frame with a soft shadow, and kept inside its window. It
// opens under its control (`openBelow`), as short as the room there asks when that is enough for a few
// entries (a content that scrolls takes the rest), or, for a context menu, with its corner at the pointer
// (`openAt`), as a Mac opens its menus. Closed, it gives the keyboard back where it was, wearing the ring
// again only where the keyboard had brought it.
T.Popup {
    id: card
    property real minWidth: 0
    property real maxWidth: 360
    // The height below the control down to the window's margin, where it opened under one.
    property real roomBelow: Infinity
    readonly property real fewEntries: 4 * 26 + topPadding + bottomPadding
    // Where the keyboard was as the card opened (its control when nothing had it), and how it came there:
    // the card's own content takes the keyboard the same way.
    property Item returnFocusTo: null
    property int returnReason: Qt.MouseFocusReason

    implicitWidth: Math.min(maxWidth, Math.max(minWidth, implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    height: Math.min(implicitHeight, Math.max(fewEntries, roomBelow))
    padding: 5
    margins: 8
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    onAboutToShow: {
        const holder = parent.Window.activeFocusItem;
        returnFocusTo = holder ? holder : parent;
        returnReason = holder && (holder.visualFocus || holder.KeyboardFocus.shown) ? Qt.TabFocusReason
                                                                                   : Qt.MouseFocusReason;
    }
    onClosed: if (returnFocusTo) returnFocusTo.forceActiveFocus(returnReason)

    readonly property FontMetrics metrics: FontMetrics {
        font.family: Zorvel.sans
        font.pixelSize: 13
    }
    // The width an entry (ZorvelMenuEntry) needs to show `title` whole, with or without an icon.
    function entryWidth(title, withIcon) {
        return (withIcon ? 46 : 24) + Math.ceil(metrics.advanceWidth(title)) + 12;
    }
    // `place` is in the control's coordinates.
    function openBelow(gap) {
        const top = parent.height + (gap === undefined ? 4 : gap);
        const window = parent.Window.window;
        x = 0;
        y = top;
        roomBelow = window ? window.height - parent.mapToItem(null, 0, top).y - bottomMargin : Infinity;
        open();
    }
    function openAt(place) {
        x = place.x;
        y = place.y;
        roomBelow = Infinity;
        open();
    }

    background: Item {
        Rectangle {
            x: -1
            y: 1
            width: parent.width + 2
            height: parent.height + 2
            radius: 11
            color: Qt.rgba(0, 0, 0, Zorvel.dark ? 0.34 : 0.12)
        }
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Zorvel.card
            border.width: 1
            border.color: Zorvel.cardLine
        }
    }
}
