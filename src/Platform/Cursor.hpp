#pragma once

#include <optional>

#include "Platform/Geometry.hpp"
#include "Platform/Screen.hpp"

namespace platform {

// The pointer on screen (global display space): moving it without an event, hiding it, and detaching it from
// the physical mouse.
class Cursor {
public:
    virtual ~Cursor() = default;

    // The position an event made without a source reports; absent when no such event can be made.
    virtual std::optional<Point> location() const = 0;
    // Moves the pointer; posts no event and does not count as input.
    virtual void warp(Point to) = 0;
    // Hides and shows balance per display: a show without a matching hide does nothing.
    virtual void hide(DisplayId display) = 0;
    virtual void show(DisplayId display) = 0;
    // false: the physical mouse no longer moves the pointer (posted events and warps still do).
    virtual void associateMouseAndCursor(bool associated) = 0;
};

}  // namespace platform
