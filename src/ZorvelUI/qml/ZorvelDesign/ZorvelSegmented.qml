import QtQuick
import ZorvelDesign

// A segmented choice: `options` is a list of {title, value}; `selection` the chosen value (two-way: the
// control sets it and sends `activated`). Tab reaches the control as a whole; Left and Right move the choice.
// Given more width than its titles need, its segments share it equally. A click chooses without the ring,
// which only the keyboard's focus wears, as on the Mac.
FocusScope {
    id: control
    property string name
    property var options: []
    property var selection
    signal activated(var value)
    readonly property int selectedIndex: {
        for (let i = 0; i < options.length; ++i)
            if (options[i].value === selection) return i;
        return -1;
    }

    // The widest title's segment, which every segment gets when the control is given the room.
    readonly property real widestSegment: {
        let widest = 0;
        for (const option of options) widest = Math.max(widest, naturalWidth(option.title));
        return widest;
    }
    readonly property real naturalTotal: {
        let total = 0;
        for (const option of options) total += naturalWidth(option.title);
        return total;
    }
    readonly property real sharedWidth: options.length > 0 ? (width - 4) / options.length : 0
    function naturalWidth(title) {
        return Math.max(56, Math.ceil(metrics.advanceWidth(title)) + 24);
    }
    FontMetrics {
        id: metrics
        font.family: Zorvel.sans
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }

    implicitWidth: naturalTotal + 4
    implicitHeight: 28
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.PageTabList
    Accessible.name: name
    Accessible.description: selectedIndex >= 0 ? options[selectedIndex].title : ""

    function choose(index) {
        if (index < 0 || index >= options.length || index === selectedIndex || !enabled)
            return;
        selection = options[index].value;
        activated(selection);
    }
    Keys.onLeftPressed: choose(Math.max(0, selectedIndex - 1))
    Keys.onRightPressed: choose(Math.min(options.length - 1, selectedIndex + 1))

    Rectangle {
        anchors.fill: parent
        radius: Zorvel.buttonRadius
        color: Zorvel.paper2
        border.width: 1
        border.color: Zorvel.line2
        ZorvelFocusRing {
            visible: control.KeyboardFocus.shown
        }
    }
    Row {
        id: segments
        x: 2
        y: 2
        height: parent.height - 4
        Repeater {
            model: control.options
            Rectangle {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: index === control.selectedIndex
                width: control.sharedWidth >= control.widestSegment ? control.sharedWidth
                                                                    : control.naturalWidth(modelData.title)
                height: segments.height
                radius: Zorvel.buttonRadius - 2
                // In the dark the card ground is the track's own: the chosen segment is lifted a step.
                color: selected ? (Zorvel.dark ? Zorvel.line2 : Zorvel.card) : "transparent"
                border.width: selected ? 1 : 0
                border.color: Zorvel.cardLine
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.title
                Accessible.selected: selected
                Accessible.onPressAction: control.choose(index)
                Text {
                    id: title
                    anchors.centerIn: parent
                    text: segment.modelData.title
                    textFormat: Text.PlainText
                    font.family: Zorvel.sans
                    font.pixelSize: 12
                    font.weight: segment.selected ? Font.DemiBold : Font.Normal
                    color: segment.selected ? Zorvel.ink : Zorvel.ink2
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: control.enabled
                    onClicked: {
                        control.forceActiveFocus(Qt.MouseFocusReason);
                        control.choose(segment.index);
                    }
                }
            }
        }
    }
}
