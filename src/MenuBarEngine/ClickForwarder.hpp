#pragma once

#include "MenuBarEngine/ClickKind.hpp"
#include "Platform/Cursor.hpp"
#include "Platform/Events.hpp"

namespace zorvel {

// Synthesized clicks on menu bar items and the pointer nudges that bring back a menu bar the system hides
// automatically. Both block their thread with fixed sleeps and run off the main thread.
namespace ClickForwarder {

enum class ClickButtonKind { left, right, option };

ClickButtonKind buttonKind(ClickKind click);

// 20 moves along the top edge of the screen around x, 60 ms apart.
void nudgeMenuBarReveal(platform::Events& events, platform::Cursor& cursor, double x);

// Warps the pointer to the point (global display space), then posts a mouse-down and a mouse-up there.
void click(platform::Events& events, platform::Cursor& cursor, platform::Point at, ClickButtonKind kind);

}  // namespace ClickForwarder

}  // namespace zorvel
