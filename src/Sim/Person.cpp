#include "Sim/Person.hpp"

#include "Runtime/SpawnFor.hpp"
#include "Sim/World.hpp"

namespace sim {

using platform::EventType;

namespace {
constexpr int dragSteps = 5;
constexpr auto dragStepDelay = rt::milliseconds(20);
}  // namespace

Person::Person(World& world) : world_(world) {}

void Person::deliver(platform::Event event) {
    auto guard = world_.lock();
    event.source = platform::EventSource{platform::EventSourceStateId::hidSystem};
    world_.input().noteInput(event.type);
    if (event.isMouse()) {
        if (world_.input().associated()) {
            world_.input().setCursor(event.location);
        } else {
            event.location = world_.input().cursor();
        }
    } else {
        event.location = world_.input().cursor();
    }
    world_.interaction().handle(event);
    world_.globalMonitors().delivered(event);
}

void Person::mouse(EventType type, platform::Point at, platform::EventFlags flags) {
    platform::Event event;
    event.type = type;
    event.location = at;
    event.flags = flags;
    event.clickState = 1;
    event.button = type == EventType::rightMouseDown || type == EventType::rightMouseUp ? platform::MouseButton::right
                                                                                        : platform::MouseButton::left;
    deliver(event);
}

void Person::moveMouse(platform::Point to) { mouse(EventType::mouseMoved, to, 0); }

void Person::click(platform::MouseButton button, platform::EventFlags flags) {
    auto at = world_.input().cursor();
    bool right = button == platform::MouseButton::right;
    mouse(right ? EventType::rightMouseDown : EventType::leftMouseDown, at, flags);
    mouse(right ? EventType::rightMouseUp : EventType::leftMouseUp, at, flags);
}

void Person::clickAt(platform::Point at, platform::MouseButton button, platform::EventFlags flags) {
    moveMouse(at);
    click(button, flags);
}

void Person::commandDrag(platform::Point from, platform::Point to, rt::Duration hold) {
    constexpr auto command = platform::eventFlags::command;
    moveMouse(from);
    mouse(EventType::leftMouseDown, from, command);
    for (int i = 1; i <= dragSteps; ++i) {
        platform::Point at{from.x + (to.x - from.x) * i / dragSteps, from.y};
        rt::scheduleFor(world_.loop(), hold + dragStepDelay * (i - 1), world_.weak(), [at](World& world) {
            world.person().mouse(EventType::leftMouseDragged, at, command);
        });
    }
    rt::scheduleFor(world_.loop(), hold + dragStepDelay * dragSteps, world_.weak(),
                    [to](World& world) { world.person().mouse(EventType::leftMouseUp, to, command); });
}

void Person::pressKey(platform::KeyCode key, platform::EventFlags flags) {
    platform::Event event;
    event.keyCode = key;
    event.flags = flags;
    event.type = EventType::keyDown;
    deliver(event);
    event.type = EventType::keyUp;
    deliver(event);
}

void Person::scroll() {
    platform::Event event;
    event.type = EventType::scrollWheel;
    event.location = world_.input().cursor();
    deliver(event);
}

}  // namespace sim
