import QtQuick
import ZorvelDesign

// scrollFade: fades a scroll area's leading and trailing edges (top and bottom; left and right when
// `horizontal`) into `ground` where more content lies beyond them. Lay it over the Flickable.
Item {
    id: fade
    property Flickable flickable
    property color ground: Zorvel.paper
    property bool horizontal: false
    property real depth: 18
    readonly property real position: !flickable ? 0 : horizontal ? flickable.contentX : flickable.contentY
    readonly property real visibleSize: !flickable ? 0 : horizontal ? flickable.width : flickable.height
    readonly property real contentSize: !flickable ? 0 : horizontal ? flickable.contentWidth : flickable.contentHeight
    anchors.fill: flickable
    Accessible.ignored: true

    component Edge: Rectangle {
        property bool leading
        width: fade.horizontal ? fade.depth : fade.width
        height: fade.horizontal ? fade.height : fade.depth
        x: fade.horizontal && !leading ? fade.width - width : 0
        y: !fade.horizontal && !leading ? fade.height - height : 0
        gradient: Gradient {
            orientation: fade.horizontal ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0; color: Zorvel.alpha(fade.ground, leading ? 1 : 0) }
            GradientStop { position: 1; color: Zorvel.alpha(fade.ground, leading ? 0 : 1) }
        }
    }
    Edge {
        leading: true
        visible: fade.position > 0.5
    }
    Edge {
        leading: false
        visible: fade.position + fade.visibleSize < fade.contentSize - 0.5
    }
}
