#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Platform/Screen.hpp"
#include "Platform/Subscription.hpp"

namespace platform {

// The displays and the screen-parameters notification.
class Screens {
public:
    virtual ~Screens() = default;

    // Every display; the first is the primary one (its frame's origin is (0, 0)).
    virtual std::vector<Screen> screens() const = 0;
    // The display of the window that has keyboard focus; absent without displays.
    virtual std::optional<Screen> mainScreen() const = 0;
    // The display services' main display: the one at the origin of the global display space.
    virtual DisplayId mainDisplayId() const = 0;
    // The height of the primary display, which converts y between screen space and global display space
    // (globalY = primaryHeight - screenY). 0 without displays.
    virtual double primaryDisplayHeight() const = 0;

    // Called on the main loop after displays were added, removed, resized or rearranged; one change can
    // arrive as a burst of several calls.
    virtual Subscription onScreenParametersChanged(std::function<void()> callback) = 0;
};

}  // namespace platform
