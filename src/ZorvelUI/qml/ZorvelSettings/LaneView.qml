import QtQuick
import ZorvelDesign

// One lane: its header with the count, and the well of chips that takes drops, with the caret where a
// dropped chip would land and the name of the chip under the mouse above it.
Column {
    id: laneView
    required property var lane
    required property Item dragLayer
    // Room over the well for a chip's name label, so that it leaves the header clear.
    spacing: 14
    Accessible.role: Accessible.List
    Accessible.name: lane.title + ", " + lane.count + (lane.count === 1 ? " item" : " items")

    Row {
        leftPadding: 2
        spacing: 7
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 7
            height: 7
            radius: 3.5
            color: laneView.lane.lane === "shown" ? Zorvel.alpha(Zorvel.ink, 0.65)
                 : laneView.lane.lane === "hidden" ? Zorvel.honey : Zorvel.alpha(Zorvel.ink2, 0.5)
        }
        ZorvelKicker {
            anchors.verticalCenter: parent.verticalCenter
            text: laneView.lane.title
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: laneView.lane.count
            font.family: Zorvel.mono
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: Zorvel.ink2
        }
    }

    Item {
        id: well
        width: parent.width
        height: 52
        readonly property color ground: laneView.lane.barMode ? laneView.lane.barColor : Zorvel.card

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: laneView.lane.barMode ? Qt.rgba(well.ground.r, well.ground.g, well.ground.b, laneView.lane.targeted ? 1 : 0.94)
                                         : Zorvel.card
            border.width: laneView.lane.targeted ? 2 : 1
            border.color: laneView.lane.targeted ? Zorvel.honey : Zorvel.cardLine
        }
        Flickable {
            id: flick
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            contentWidth: chips.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            Row {
                id: chips
                padding: 8
                spacing: 8
                height: flick.height
                Text {
                    visible: laneView.lane.count === 0
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 4
                    text: "Drop icons here"
                    font.family: Zorvel.sans
                    font.pixelSize: Zorvel.noteSize
                    color: !laneView.lane.barMode ? Zorvel.ink2
                           : laneView.lane.marksDark ? Qt.rgba(0, 0, 0, 0.55) : Qt.rgba(1, 1, 1, 0.55)
                }
                Repeater {
                    model: laneView.lane
                    Row {
                        id: slot
                        required property int index
                        required property var model
                        spacing: 8
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        // Frames are counted in the row of chips, where the drop point is taken too.
                        function report() {
                            laneView.lane.reportChipFrame(index, x + chip.x, y + chip.y, chip.width, chip.height);
                        }
                        onXChanged: report()
                        onYChanged: report()
                        Rectangle {
                            objectName: "caret"
                            visible: laneView.lane.insertionIndex === slot.index
                            width: 3
                            height: 30
                            radius: 1.5
                            color: Zorvel.honey
                        }
                        ItemChip {
                            id: chip
                            anchors.verticalCenter: parent.verticalCenter
                            lane: laneView.lane
                            dragLayer: laneView.dragLayer
                            index: slot.index
                            stableKey: slot.model.stableKey
                            displayName: slot.model.displayName
                            helpText: slot.model.helpText
                            badge: slot.model.badge
                            chipOpacity: slot.model.chipOpacity
                            iconKind: slot.model.iconKind
                            symbol: slot.model.symbol
                            imageWidth: slot.model.imageWidth
                            imageHeight: slot.model.imageHeight
                            payload: slot.model.payload
                            tileColor: slot.model.tileColor
                            onXChanged: slot.report()
                            onYChanged: slot.report()
                            Component.onCompleted: slot.report()
                        }
                    }
                }
                Rectangle {
                    objectName: "caret"
                    visible: laneView.lane.insertionIndex >= 0 && laneView.lane.insertionIndex === laneView.lane.count
                    anchors.verticalCenter: parent.verticalCenter
                    width: 3
                    height: 30
                    radius: 1.5
                    color: Zorvel.honey
                }
            }
        }
        ZorvelSideScrollFade {
            anchors.fill: flick
            flickable: flick
            ground: well.ground
        }
        DropArea {
            id: drops
            anchors.fill: parent
            keys: ["app.zorvel.menubaritem"]
            function rowX(drag) { return chips.mapFromItem(drops, drag.x, drag.y).x; }
            onPositionChanged: drag => laneView.lane.dragMoved(rowX(drag))
            onExited: laneView.lane.dragExited()
            // An in-process drag: the payload travels on the chip that started it.
            onDropped: drop => {
                if (laneView.lane.drop(rowX(drop), drop.source ? drop.source.payload : "")) drop.accept();
            }
        }
        Rectangle {
            visible: laneView.lane.hoverLabel !== ""
            readonly property point anchor: chips.mapToItem(well, laneView.lane.hoverLabelX, laneView.lane.hoverLabelY)
            x: Math.max(0, Math.min(well.width - width, anchor.x - width / 2))
            y: anchor.y - height
            z: 2
            width: Math.min(label.implicitWidth + 18, 260)
            height: label.implicitHeight + 8
            radius: height / 2
            color: Zorvel.espresso
            Text {
                id: label
                anchors.centerIn: parent
                width: parent.width - 18
                horizontalAlignment: Text.AlignHCenter
                text: laneView.lane.hoverLabel
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Zorvel.sans
                font.pixelSize: Zorvel.noteSize
                font.weight: Font.DemiBold
                color: Zorvel.inkOnEspresso
            }
        }
    }
}
