#include "Sim/SimEvents.hpp"

#include "Sim/World.hpp"

namespace sim {

SimEvents::SimEvents(World& world) : world_(world) {}

std::optional<platform::EventSource> SimEvents::createSource(platform::EventSourceStateId state) {
    auto guard = world_.lock();
    if (world_.faults().eventsUnavailable) return std::nullopt;
    return platform::EventSource{state};
}

std::optional<platform::Event> SimEvents::createMouseEvent(std::optional<platform::EventSource> source,
                                                           platform::EventType type, platform::Point location,
                                                           platform::MouseButton button) {
    auto guard = world_.lock();
    if (world_.faults().eventsUnavailable) return std::nullopt;
    platform::Event event;
    event.type = type;
    event.location = location;
    event.button = button;
    event.source = source;
    return event;
}

std::optional<platform::Event> SimEvents::createKeyboardEvent(std::optional<platform::EventSource> source,
                                                              platform::KeyCode key, bool keyDown) {
    auto guard = world_.lock();
    if (world_.faults().eventsUnavailable) return std::nullopt;
    platform::Event event;
    event.type = keyDown ? platform::EventType::keyDown : platform::EventType::keyUp;
    event.keyCode = key;
    event.location = world_.input().cursor();
    event.source = source;
    return event;
}

void SimEvents::post(platform::EventTap tap, const platform::Event& event) {
    auto guard = world_.lock();
    if (event.isMouse()) world_.input().setCursor(event.location);
    bool countsAsInput = tap == platform::EventTap::hid && event.source &&
                         event.source->stateId != platform::EventSourceStateId::privateState;
    if (countsAsInput) world_.input().noteInput(event.type);
    world_.interaction().handle(event);
    auto posted = event;
    posted.sourceProcess = world_.applications().thisProcess();
    world_.globalMonitors().delivered(posted);
}

}  // namespace sim
