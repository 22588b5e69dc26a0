import QtQuick
import ZorvelDesign

// movesWindowFromBackground: lay it under a window's content, filling it. A drag that starts on the
// background (not on a control) moves the window once it has gone `Zorvel.windowDragThreshold` points, so
// a click on the background stays a click.
MouseArea {
    id: drag
    property point pressedAt
    property point windowAt
    property bool moving: false
    acceptedButtons: Qt.LeftButton
    preventStealing: true
    Accessible.ignored: true

    onPressed: mouse => {
        pressedAt = mapToGlobal(mouse.x, mouse.y);
        windowAt = Qt.point(Window.window.x, Window.window.y);
        moving = false;
    }
    onPositionChanged: mouse => {
        const now = mapToGlobal(mouse.x, mouse.y);
        const dx = now.x - pressedAt.x;
        const dy = now.y - pressedAt.y;
        if (!moving) {
            if (Math.hypot(dx, dy) < Zorvel.windowDragThreshold)
                return;
            moving = true;
            // The window manager moves the window where it can; elsewhere the window follows the pointer here.
            if (Window.window.startSystemMove())
                return;
        }
        Window.window.x = windowAt.x + dx;
        Window.window.y = windowAt.y + dy;
    }
    onReleased: moving = false
    onCanceled: moving = false
}
