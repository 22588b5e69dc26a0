#pragma once

#include <functional>

#include "Platform/Image.hpp"
#include "Sim/ApplicationSpec.hpp"

namespace sim {

// How the Mac draws its applications' pictures. The bare Mac draws flat colour: an application's icon is a
// tile of its icon colour and what its status item shows a block of the glyph colour. A Mac drawn on screen
// hands in its own pictures, so that every application can be told apart by its glyph.
struct Artwork {
    // An application's icon; null: the flat tile.
    std::function<platform::ImageRef(const ApplicationSpec& application)> applicationIcon;
    // What a status item shows in the bar, a template image at the displays' scale at most `width` points wide;
    // null: the block of its glyph colour.
    std::function<platform::ImageRef(const ApplicationSpec& owner, const StatusItemSpec& item, double width)> itemGlyph;
};

}  // namespace sim
