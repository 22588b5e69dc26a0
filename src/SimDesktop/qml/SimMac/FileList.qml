import QtQuick
import ZorvelDesign

// The list of a panel's folder as the Mac's list view shows it: name with its icon, date modified, size and
// kind under their headings, rows in alternate stripes. A file the panel cannot choose is greyed; a click
// selects a row, a double-click opens a folder or takes a file. Up and Down move the selection,
// Command-Up (Ctrl here) goes to the enclosing folder and Command-Down opens the selected row.
FocusScope {
    id: files
    required property QtObject panel
    readonly property real dateWidth: 190
    readonly property real sizeWidth: 78
    readonly property real kindWidth: 104

    activeFocusOnTab: true
    Accessible.role: Accessible.List
    Accessible.name: "Files"

    function step(by) {
        for (let row = panel.selected + by; row >= 0 && row < panel.rows.length; row += by) {
            if (panel.rows[row].type === "folder" || panel.rows[row].choosable) {
                panel.selected = row;
                rows.positionViewAtIndex(row, ListView.Contain);
                return;
            }
        }
    }
    Keys.onUpPressed: event => {
        if (event.modifiers & Qt.ControlModifier) panel.goUp();
        else step(-1);
    }
    Keys.onDownPressed: event => {
        if (event.modifiers & Qt.ControlModifier) panel.activate(panel.selected);
        else step(1);
    }

    Connections {
        target: files.panel
        function onFolderChanged() { rows.positionViewAtBeginning(); }
    }
    Rectangle {
        anchors.fill: parent
        color: Zorvel.card
    }
    // The headings.
    Rectangle {
        id: heading
        width: parent.width
        height: 24
        color: Zorvel.paper2
        Row {
            x: 12
            height: parent.height
            Repeater {
                model: [
                    { title: "Name", width: heading.width - 24 - files.dateWidth - files.sizeWidth - files.kindWidth },
                    { title: "Date Modified", width: files.dateWidth },
                    { title: "Size", width: files.sizeWidth },
                    { title: "Kind", width: files.kindWidth }
                ]
                Text {
                    required property var modelData
                    width: modelData.width
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.title
                    font.family: Zorvel.sans
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Zorvel.ink2
                    elide: Text.ElideRight
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Zorvel.line
        }
    }
    ListView {
        id: rows
        objectName: "fileRows"
        anchors.top: heading.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: files.panel.rows
        currentIndex: files.panel.selected
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            readonly property bool selected: index === files.panel.selected
            objectName: "fileRow"
            property string name: modelData.name
            width: rows.width
            height: 24
            color: selected ? Zorvel.alpha(Zorvel.honey, Zorvel.dark ? 0.34 : 0.3)
                            : index % 2 === 1 ? Zorvel.alpha(Zorvel.paper2, 0.75) : "transparent"
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.name
            Accessible.selected: selected

            Row {
                x: 12
                height: parent.height
                opacity: row.modelData.type === "folder" || row.modelData.choosable ? 1 : 0.4
                Item {
                    width: heading.width - 24 - files.dateWidth - files.sizeWidth - files.kindWidth
                    height: parent.height
                    // An application in its icon's colour, a folder and a file by their symbols.
                    Rectangle {
                        id: tile
                        visible: row.modelData.type === "application"
                        x: 1
                        width: 16
                        height: 16
                        radius: 4
                        anchors.verticalCenter: parent.verticalCenter
                        color: row.modelData.tint !== "" ? row.modelData.tint : Zorvel.ink2
                        border.width: 1
                        border.color: Zorvel.alpha(Zorvel.ink, 0.15)
                    }
                    SymbolIcon {
                        visible: !tile.visible
                        width: 18
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.modelData.type === "folder" ? "folder" : "doc"
                        size: 16
                        color: row.modelData.type === "folder" ? Zorvel.honeyInk : Zorvel.ink2
                    }
                    Text {
                        x: 26
                        width: parent.width - x - 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        font.family: Zorvel.sans
                        font.pixelSize: 13
                        color: Zorvel.ink
                        elide: Text.ElideMiddle
                    }
                }
                Repeater {
                    model: [
                        { text: row.modelData.modified, width: files.dateWidth },
                        { text: row.modelData.size, width: files.sizeWidth },
                        { text: row.modelData.kind, width: files.kindWidth }
                    ]
                    Text {
                        required property var modelData
                        width: modelData.width
                        height: row.height
                        rightPadding: 10
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.text
                        textFormat: Text.PlainText
                        font.family: Zorvel.sans
                        font.pixelSize: 12
                        color: Zorvel.ink2
                        elide: Text.ElideRight
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    files.forceActiveFocus(Qt.MouseFocusReason);
                    files.panel.selected = row.index;
                }
                onDoubleClicked: files.panel.activate(row.index)
            }
        }
    }
}
