#pragma once

#include <cstdint>
#include <string>

#include "Platform/Geometry.hpp"
#include "Platform/RunningApplication.hpp"
#include "Platform/StatusBarButton.hpp"
#include "Sim/StatusItemSpec.hpp"

namespace sim {

using ItemId = std::uint64_t;

// A status item as the simulated bar keeps it, whichever process owns it.
struct BarItem {
    struct Button {
        std::string title;
        platform::ImageRef image;
        std::string toolTip;
        bool hidden = false;
        bool highlighted = false;
        platform::StatusBarButton::Action action;
    };

    ItemId id = 0;
    platform::ProcessId owner = 0;
    bool system = false;
    double length = 22;
    std::string autosaveName;
    // What its place is saved under without an autosave name: "Item-" and its index among its application's
    // items when it was made, fixed so that items going away one by one do not shift their siblings' names.
    std::string indexName;
    Button button;
    StatusItemSpec blueprint;  // Accessibility texts, drag policy, glyph and capture faults
    bool seated = false;

    std::uint32_t windowNumber() const { return static_cast<std::uint32_t>(1000 + id); }
};

// Where the bar shows an item right now. From OS 27 on an item is also folded behind the overflow chevron,
// cut off left of the menus' cut line, or not drawn at all for being wider than half the display.
enum class ItemVisibility { visible, offScreen, inNotch, underMenus, noWidth, folded, cut, tooWide };

// A seated item with its place on the bar.
struct PlacedItem {
    ItemId id = 0;
    platform::ProcessId owner = 0;
    bool system = false;
    platform::Rect frame;        // screen space
    platform::Rect globalFrame;  // global display space
    ItemVisibility visibility = ItemVisibility::visible;
};

}  // namespace sim
