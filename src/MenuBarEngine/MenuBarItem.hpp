#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "MenuBarEngine/MenuBarItemID.hpp"
#include "MenuBarEngine/Section.hpp"
#include "Platform/Geometry.hpp"
#include "Platform/Image.hpp"

namespace zorvel {

// One item as an engine publishes it. The identity, process, name, frame and icon describe what was scanned;
// the image, lane and flags are what engines adjust afterwards. Images are shared and never changed, so
// copies are cheap and may cross threads.
struct MenuBarItem {
    MenuBarItemID id;
    std::int32_t pid = 0;  // 0 for a dormant placeholder
    std::string appName;
    platform::Rect frame;  // screen points as read through Accessibility; all zero for a dormant placeholder
    platform::ImageRef appIcon;        // null when the engine could not get it
    platform::ImageRef capturedImage;  // null until captured
    Section section = Section::shown;
    bool isNotchObscured = false;  // has a width and its middle lies in a display's camera-housing gap
    bool isDormant = false;        // kept by the stored layout, but its application shows no item now
    bool isUnmovable = false;      // the engine found it cannot move this item
    // The lane the bar had no room to draw at draggable widths when the last run that had this item to bring
    // into its lane tried: none once a run placed it, or the person moved it again.
    std::optional<Section> laneWithoutRoom = std::nullopt;
};

}  // namespace zorvel
