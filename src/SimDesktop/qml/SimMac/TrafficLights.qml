import QtQuick
import QtQuick.Window
import ZorvelDesign

// The close, minimise and zoom buttons of a titled window, at its top left as the Mac draws them: in their
// colours while the window is key, grey when it is not or when the window lacks the button; the pointer
// over them shows each one's mark.
Row {
    id: lights
    property bool closable: true
    property bool minimizable: true
    property bool zoomable: true
    // The desktop's frames of the app's windows, which carry the buttons out.
    property QtObject frames: null
    readonly property bool key: Window.active

    spacing: 8
    HoverHandler {
        id: hover
    }

    Repeater {
        model: [
            { name: "Close", fill: "#FF5F57", edge: "#E0443E", enabled: lights.closable },
            { name: "Minimize", fill: "#FEBC2E", edge: "#DEA123", enabled: lights.minimizable },
            { name: "Zoom", fill: "#28C840", edge: "#1AAB29", enabled: lights.zoomable }
        ]
        Rectangle {
            id: light
            required property var modelData
            required property int index
            readonly property bool lit: modelData.enabled && (lights.key || hover.hovered)
            objectName: "trafficLight" + modelData.name
            width: 12
            height: 12
            radius: 6
            color: lit ? modelData.fill : (Zorvel.dark ? "#4A4A4A" : "#D8D6D3")
            border.width: 0.5
            border.color: lit ? modelData.edge : (Zorvel.dark ? "#5A5A5A" : "#C4C1BC")
            Accessible.role: Accessible.Button
            Accessible.name: modelData.name
            Accessible.onPressAction: press.clicked(null)

            // The marks: a cross, a bar, and the zoom's plus.
            Item {
                anchors.fill: parent
                visible: hover.hovered && light.modelData.enabled
                Rectangle {
                    anchors.centerIn: parent
                    width: 6.5
                    height: 1.2
                    radius: 0.6
                    rotation: light.index === 0 ? 45 : 0
                    color: Qt.rgba(0, 0, 0, 0.55)
                }
                Rectangle {
                    anchors.centerIn: parent
                    visible: light.index !== 1
                    width: 6.5
                    height: 1.2
                    radius: 0.6
                    rotation: light.index === 0 ? -45 : 90
                    color: Qt.rgba(0, 0, 0, 0.55)
                }
            }
            MouseArea {
                id: press
                anchors.fill: parent
                enabled: light.modelData.enabled
                onClicked: {
                    if (!lights.frames)
                        return;
                    if (light.index === 0)
                        lights.frames.close(lights.Window.window);
                    else if (light.index === 1)
                        lights.frames.minimize(lights.Window.window);
                    else
                        lights.frames.zoom(lights.Window.window);
                }
            }
        }
    }
}
