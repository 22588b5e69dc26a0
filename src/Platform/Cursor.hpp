#pragma once

#include <optional>

#include "Platform/Geometry.hpp"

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
    // One hide count for this process, whatever the display: every hide needs exactly one show. The pointer is
    // hidden only while this app is frontmost; a show without a matching hide does nothing.
    virtual void hide() = 0;
    virtual void show() = 0;
    // false: the physical mouse no longer moves the pointer (posted events and warps still do).
    virtual void associateMouseAndCursor(bool associated) = 0;
};

}  // namespace platform
