#pragma once

#include <map>

#include "Platform/Event.hpp"
#include "Platform/Geometry.hpp"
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
    // One hide count for this process, as the window server keeps it; a show without a hide is counted
    // apart, so that tests can catch it.
    void hide();
    void show();
    int hideCount() const;
    int unbalancedShows() const;
    // The pointer is hidden while hides outnumber shows and this process is frontmost (or none is): the
    // system ignores the hides of an app that another one has in front of it.
    bool cursorHidden() const;
    bool commandKeyDown() const;
    void setCommandKeyDown(bool down);

    void noteInput(platform::EventType type);
    double secondsSince(platform::EventType type) const;

private:
    World& world_;
    platform::Point cursor_;
    bool associated_ = true;
    bool commandKeyDown_ = false;
    int hideCount_ = 0;
    int unbalancedShows_ = 0;
    std::map<platform::EventType, rt::MonoTime> lastInput_;
    rt::MonoTime quietSince_;
};

}  // namespace sim
