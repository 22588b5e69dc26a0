#pragma once

#include <cstdint>

#include "Platform/Image.hpp"
#include "Platform/Screen.hpp"
#include "Sim/BarItem.hpp"
#include "Sim/DisplaySpec.hpp"

namespace sim {

class World;

// Draws what capture sees at the displays' scale: a status item's window (its glyph on the flat bar colour) and
// whole displays with the bar composed from the visible items; from OS 27 on every display's bar as the
// menu-bar agent draws it, the overflow chevron included.
class BarRenderer {
public:
    static constexpr std::uint32_t barColor = 0xE6E6E6FF;
    static constexpr std::uint32_t desktopColor = 0x2E4A6BFF;
    static constexpr std::uint32_t notchColor = 0x000000FF;
    static constexpr std::uint32_t textColor = 0x1A1A1AFF;
    static constexpr int pixelsPerPoint = displayScale;

    explicit BarRenderer(const World& world);

    // Null when the item is not on the bar.
    platform::ImageRef itemWindow(ItemId id) const;
    // Null when there is no such display.
    platform::ImageRef display(platform::DisplayId id) const;
    // What the item draws, at the displays' scale: its button's image (drawn at its size in points) for this
    // process's items, else its glyph as the world's artwork draws it, or a block of its glyph colour.
    platform::ImageRef glyphOf(const BarItem& item, double width) const;

private:
    // The part of an item's drawn width its glyph may use: from OS 27 on the padding is around it.
    double contentWidth(double drawnWidth) const;

    const World& world_;
};

}  // namespace sim
