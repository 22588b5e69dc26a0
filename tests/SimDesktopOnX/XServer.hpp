#pragma once

#include <functional>
#include <string>

#include <QPoint>

class QQuickWindow;

namespace xtest {

// The X server these tests run on: an Xvfb of its own, started before the application connects.
struct XServer {
    // ":N"; empty when none could be started (the reason is in `problem`).
    static const std::string& display();
    static const std::string& problem();
};

// Runs xdotool with these arguments on the test's X server; false when it failed.
bool xdotool(const std::string& arguments);

// Moves the X server's pointer to this pixel of its screen, and returns once the pointer is there.
bool movePointer(QPoint pixel);

// The name of the cursor the X server shows now: "left_ptr" for the arrow Qt sets, empty for a cursor without a
// name, such as a bare server's own cross.
std::string shownCursor();

// Keeps the application turning (and `turn` with it, once a pass) until `done` holds or `seconds` of real
// time have gone by: X events take their own time to come back.
bool waitFor(const std::function<bool()>& done, double seconds, const std::function<void()>& turn = {});

// Has the window draw what it holds now and waits (turning as waitFor does) until that frame is on the X
// server's screen, where a grab of the screen finds it.
bool drawn(QQuickWindow& window, const std::function<void()>& turn = {});

}  // namespace xtest
