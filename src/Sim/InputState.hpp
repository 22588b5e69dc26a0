#pragma once

#include <map>

#include "Platform/Event.hpp"
#include "Platform/Screen.hpp"
#include "Runtime/Time.hpp"

namespace sim {

class World;

// The person's side of input: where the pointer is, whether it is hidden or detached from the mouse, whether
// Command is held, and when input of each kind last arrived.
class InputState {
public:
    // Before the world starts, the person last touched anything this long ago.
    static constexpr rt::Duration quietBeforeStart = std::chrono::minutes(10);

    explicit InputState(World& world);

    platform::Point cursor() const;
    // Moves the pointer (events, warps, the associated mouse) and tells the bar.
    void setCursor(platform::Point global);
    bool associated() const;
    void setAssociated(bool associated);
    void hide(platform::DisplayId display);
    void show(platform::DisplayId display);
    bool cursorHidden(platform::DisplayId display) const;
    bool commandKeyDown() const;
    void setCommandKeyDown(bool down);

    void noteInput(platform::EventType type);
    double secondsSince(platform::EventType type) const;

private:
    World& world_;
    platform::Point cursor_;
    bool associated_ = true;
    bool commandKeyDown_ = false;
    std::map<platform::DisplayId, int> hideCounts_;
    std::map<platform::EventType, rt::MonoTime> lastInput_;
    rt::MonoTime quietSince_;
};

}  // namespace sim
