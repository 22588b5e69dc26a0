#pragma once

#include "Platform/Events.hpp"

namespace sim {

class World;

// Synthesized input into the simulated Mac. Posted mouse events move the pointer; events posted at the HID tap
// from a session or HID source count as input for the idle times, as on a real Mac.
class SimEvents final : public platform::Events {
public:
    explicit SimEvents(World& world);

    std::optional<platform::EventSource> createSource(platform::EventSourceStateId state) override;
    std::optional<platform::Event> createMouseEvent(std::optional<platform::EventSource> source,
                                                    platform::EventType type, platform::Point location,
                                                    platform::MouseButton button) override;
    std::optional<platform::Event> createKeyboardEvent(std::optional<platform::EventSource> source,
                                                       platform::KeyCode key, bool keyDown) override;
    void post(platform::EventTap tap, const platform::Event& event) override;

private:
    World& world_;
};

}  // namespace sim
