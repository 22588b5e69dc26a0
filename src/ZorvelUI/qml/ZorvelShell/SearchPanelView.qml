import QtQuick
import ZorvelDesign
import ZorvelSettings

// The search panel: the query on top, the matching items below. The presenter holds the results, the
// highlight and every key; this lays them out.
Rectangle {
    id: panel
    required property var presenter
    // The panel came on screen: the query takes the keyboard and the bar is scanned again.
    function appeared() {
        field.forceActiveFocus();
        panel.presenter.appeared();
    }

    implicitWidth: 520
    implicitHeight: 360
    color: Zorvel.card
    radius: 12
    border.width: 1
    border.color: Zorvel.cardLine

    Column {
        anchors.fill: parent
        anchors.margins: 1

        Row {
            id: queryRow
            width: parent.width
            padding: 16
            spacing: 10
            AppMark {
                size: 20
                anchors.verticalCenter: parent.verticalCenter
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                size: 15
                color: Zorvel.ink2
            }
            TextInput {
                id: field
                anchors.verticalCenter: parent.verticalCenter
                width: queryRow.width - 32 - 20 - 15 - 20
                text: panel.presenter.query
                onTextEdited: panel.presenter.query = text
                font.family: Zorvel.sans
                font.pixelSize: 15
                color: Zorvel.ink
                selectionColor: Zorvel.alpha(Zorvel.honey, 0.4)
                selectedTextColor: Zorvel.ink
                clip: true
                focus: true
                Accessible.role: Accessible.EditableText
                Accessible.name: "Search menu bar items"
                Keys.onPressed: event => { event.accepted = panel.presenter.pressKey(event.key, event.modifiers); }
                onAccepted: panel.presenter.activateSelected()
                Text {
                    visible: field.text === ""
                    text: "Search menu bar items…"
                    font: field.font
                    color: Zorvel.ink2
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Zorvel.line
        }
        Item {
            width: parent.width
            height: parent.height - queryRow.height - 1

            ListView {
                id: list
                anchors.fill: parent
                anchors.margins: 8
                spacing: 2
                clip: true
                // Only the rows in view are drawn, and scrolling takes new ones from those it left: a new
                // result list redraws the texts of the drawn rows, so each one more costs at every key.
                reuseItems: true
                cacheBuffer: 0
                model: panel.presenter.rows
                currentIndex: panel.presenter.selection
                highlightFollowsCurrentItem: false
                boundsBehavior: Flickable.StopAtBounds
                onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex < count) positionViewAtIndex(currentIndex, ListView.Center)
                delegate: Rectangle {
                    id: row
                    required property string title
                    required property string alias
                    required property var picture
                    required property int index
                    readonly property bool selected: index === panel.presenter.selection
                    // Command and the number opens one of the first rows.
                    readonly property int number: index < panel.presenter.numberedRows ? index + 1 : 0
                    width: list.width
                    height: Math.max(36, line.implicitHeight + 16)
                    radius: 8
                    color: selected ? Zorvel.alpha(Zorvel.honey, 0.22) : "transparent"
                    Accessible.role: Accessible.ListItem
                    Accessible.name: title

                    ItemPictureView {
                        id: picture
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        description: row.picture
                    }
                    Column {
                        id: line
                        anchors.left: picture.right
                        anchors.leftMargin: 10
                        anchors.right: keys.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 1
                        Text {
                            width: parent.width
                            text: row.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Zorvel.sans
                            font.pixelSize: 13
                            color: Zorvel.ink
                        }
                        Text {
                            visible: row.alias !== ""
                            width: parent.width
                            text: row.alias
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Zorvel.mono
                            font.pixelSize: 10
                            color: Zorvel.ink2
                        }
                    }
                    Row {
                        id: keys
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        // Made only where shown: most rows show no caps, and a row is cheaper to make
                        // without them.
                        Loader {
                            active: row.selected
                            sourceComponent: KeyCaps {
                                keys: ["Return"]
                                weight: "field"
                                pointSize: 11
                                Accessible.name: "Return opens this item"
                            }
                        }
                        Loader {
                            active: row.number > 0
                            sourceComponent: KeyCaps {
                                keys: ["⌘", String(row.number)]
                                weight: "field"
                                pointSize: 11
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: panel.presenter.activateRow(row.index)
                    }
                }
            }
            // A row the list's edge cuts fades into the panel, as the panes' lists do.
            ZorvelScrollFade {
                flickable: list
                ground: Zorvel.card
            }
            Text {
                visible: panel.presenter.emptyText !== ""
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                leftPadding: 16
                rightPadding: 16
                text: panel.presenter.emptyText
                textFormat: Text.PlainText
                font.family: Zorvel.sans
                font.pixelSize: 13
                color: Zorvel.ink2
            }
        }
    }
}
