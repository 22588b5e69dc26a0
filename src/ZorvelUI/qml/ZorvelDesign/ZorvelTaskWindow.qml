import QtQuick
import QtQuick.Window

// A window for one task (a prompt, a panel): no visible title, a frame drawn by its content, and closable or
// minimizable only when asked.
Window {
    id: window
    property bool minimizable: false
    property bool closable: false
    flags: Qt.Window | Qt.CustomizeWindowHint | Qt.WindowTitleHint
           | (minimizable ? Qt.WindowMinimizeButtonHint : 0) | (closable ? Qt.WindowCloseButtonHint : 0)
    color: Zorvel.paper
}
