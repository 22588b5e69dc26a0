#pragma once

#include <functional>
#include <memory>

#include "Platform/Cursor.hpp"
#include "Platform/Events.hpp"
#include "Platform/Screens.hpp"
#include "Platform/StatusItem.hpp"
#include "Runtime/Task.hpp"

namespace zorvel {

// Posts a sequence of synthesized events through an engine's input gate, off the main loop.
using PostInput = std::function<rt::Task<void>(std::function<void()> events)>;

// Brings back a menu bar that the system hides automatically before an item is clicked: up to three nudges
// along the top edge at `x`, each given 0.5 s, until the icon's window shows. Whether the bar is showing
// (true at once when the system does not hide it). Main loop.
rt::Task<bool> bringBackHiddenMenuBar(std::shared_ptr<platform::Screens> screens, std::shared_ptr<platform::Events> events,
                                      std::shared_ptr<platform::Cursor> cursor,
                                      std::shared_ptr<platform::StatusItem> icon, double x, PostInput post);

}  // namespace zorvel
