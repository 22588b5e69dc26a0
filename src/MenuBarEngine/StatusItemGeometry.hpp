#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Screens.hpp"
#include "Platform/StatusItem.hpp"

namespace zorvel {

// What the engines read off their own status items' windows. Frames are screen space.
namespace StatusItemGeometry {

// The frame of the window of the item's button; absent without a button or a window.
std::optional<platform::Rect> windowFrame(const platform::StatusItem& item);
// The left edge of that window, or -1 without one (the engines' diagnostics form).
double windowMinXOrMissing(const platform::StatusItem& item);
// The screen that window is on.
std::optional<platform::Screen> windowScreen(const platform::StatusItem& item);
// Whether the frame overlaps some screen horizontally with its top edge within `slack` of that screen's top.
bool isOnAMenuBar(const platform::Rect& frame, const std::vector<platform::Rect>& screens, double slack);
std::vector<platform::Rect> screenFrames(const platform::Screens& screens);
// "0,0 800x600": the frame's left and bottom edges, width and height truncated to whole points, as the engines'
// geometry records list screens. The frame tells displays apart; a display's name (often its owner's, as an
// iPad's is) stays out of records that a problem report carries.
std::string screenDescription(const platform::Screen& screen);

}  // namespace StatusItemGeometry

}  // namespace zorvel
