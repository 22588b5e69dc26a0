import QtQuick
import ZorvelDesign

// One menu-bar item in a lane: its icon as the bar draws it, the notch or pin mark, dimmed while its app is
// not running. Drag it to another lane, or open its move menu with a right-click, the Menu key or Shift-F10.
FocusScope {
    id: chip
    required property var lane
    required property int index
    required property string stableKey
    required property string displayName
    required property string helpText
    required property string badge
    required property real chipOpacity
    required property string iconKind
    required property string symbol
    required property int imageWidth
    required property int imageHeight
    required property string payload
    required property color tileColor
    // Where a dragged chip floats, above every lane.
    required property Item dragLayer
    readonly property bool barMode: lane.barMode
    readonly property alias dragging: mouse.drag.active

    width: 30
    height: 26
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: helpText
    Accessible.onPressAction: moveMenu.open()
    Keys.onMenuPressed: moveMenu.open()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)) {
            moveMenu.open();
            event.accepted = true;
        }
    }

    Item {
        id: body
        width: chip.width
        height: chip.height
        opacity: chip.chipOpacity
        Drag.active: mouse.drag.active
        Drag.keys: ["app.zorvel.menubaritem"]
        Drag.source: chip
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        states: State {
            when: mouse.drag.active
            ParentChange { target: body; parent: chip.dragLayer }
        }

        Rectangle {
            // Away from the bar a captured glyph sits on a tile of the bar's colour.
            visible: chip.iconKind === "captured" && !chip.barMode
            anchors.centerIn: parent
            width: Math.min(parent.width, glyph.paintedWidth + 6)
            height: 24
            radius: 5
            color: chip.tileColor
        }
        Image {
            id: glyph
            visible: chip.iconKind === "captured" || chip.iconKind === "appIcon"
            anchors.centerIn: parent
            height: chip.iconKind === "appIcon" ? 22 : chip.barMode ? 24 : 20
            width: chip.iconKind === "appIcon" ? 22 : Math.min(chip.width, height * Math.max(1, chip.imageWidth) / Math.max(1, chip.imageHeight))
            fillMode: Image.PreserveAspectFit
            smooth: true
            source: visible ? "image://zorvel-items/" + (chip.iconKind === "captured" ? "captured/" : "icon/") + encodeURIComponent(chip.stableKey) : ""
        }
        SymbolIcon {
            visible: chip.iconKind === "symbol" || chip.iconKind === "placeholder"
            anchors.centerIn: parent
            name: chip.symbol
            size: 18
            readonly property color onBar: chip.lane.marksDark ? "black" : "white"
            color: chip.barMode ? (chip.iconKind === "symbol" ? onBar : Qt.rgba(onBar.r, onBar.g, onBar.b, 0.55))
                                : chip.iconKind === "symbol" ? Zorvel.ink : Zorvel.ink2
        }
    }
    Rectangle {
        visible: chip.badge === "notch"
        x: chip.width - 5
        y: -1
        width: 6
        height: 6
        radius: 3
        color: "#F08A24"
    }
    SymbolIcon {
        visible: chip.badge === "pin"
        x: chip.width - 6
        y: -2
        name: "pin.fill"
        size: 7
        color: Zorvel.ink2
    }
    ZorvelFocusRing {
        controlRadius: Zorvel.chipRadius
        visible: chip.KeyboardFocus.shown
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: body
        drag.threshold: Zorvel.windowDragThreshold
        onContainsMouseChanged: chip.lane.setHover(chip.index, containsMouse)
        onPressed: mouse => {
            chip.forceActiveFocus(Qt.MouseFocusReason);
            if (mouse.button === Qt.RightButton) moveMenu.openAt(Qt.point(mouse.x, mouse.y));
        }
        onReleased: {
            if (body.Drag.active) body.Drag.drop();
            body.x = 0;
            body.y = 0;
        }
    }
    // Why the item is drawn as it is; a name alone is already the lane's label over the chip.
    HelpTag {
        objectName: "helpTag"
        shown: mouse.containsMouse && !chip.dragging && !moveMenu.opened
        text: chip.helpText !== chip.displayName ? chip.helpText : ""
    }
    // Its own name as a line of text, then the lanes; the one it stands in is checked and cannot be chosen.
    ActionMenu {
        id: moveMenu
        width: 0
        height: chip.height
        symbol: ""
        activeFocusOnTab: false
        label: chip.helpText
        items: {
            const rows = [{ heading: true, title: chip.displayName }, { divider: true }];
            for (const choice of chip.lane.moveChoices(chip.index))
                rows.push({ title: choice.label, action: choice.lane, checked: choice.current, enabled: !choice.current });
            return rows;
        }
        onTriggered: action => chip.lane.moveTo(chip.index, action)
    }
}
