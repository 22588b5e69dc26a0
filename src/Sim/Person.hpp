#pragma once

#include "Platform/Event.hpp"
#include "Runtime/Time.hpp"

namespace sim {

class World;

// The person at the keyboard and mouse. Their input is real: it always counts for the idle times, and the
// mouse moves the pointer only while the pointer is associated with it.
class Person {
public:
    explicit Person(World& world);

    void moveMouse(platform::Point to);
    // A press and release at the pointer.
    void click(platform::MouseButton button = platform::MouseButton::left, platform::EventFlags flags = 0);
    void clickAt(platform::Point at, platform::MouseButton button = platform::MouseButton::left,
                 platform::EventFlags flags = 0);
    // A Command-drag spread over time on the world's loop: press, hold, five moves 20 ms apart, release.
    void commandDrag(platform::Point from, platform::Point to, rt::Duration hold);
    void pressKey(platform::KeyCode key, platform::EventFlags flags = 0);
    void scroll();
    // One event of a real mouse, as the desktop window passes the person's presses, drags and releases on.
    void mouse(platform::EventType type, platform::Point at, platform::EventFlags flags);

private:
    void deliver(platform::Event event);

    World& world_;
};

}  // namespace sim
