#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A 32-bit RGBA picture (8 bits a channel, rows top to bottom). Images are shared, never changed once made,
// and compared by identity where the system does (the same application icon object for every item).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    // Drawn in the menu bar's text colour rather than its own (menu-bar glyphs).
    bool isTemplate = false;

    static std::shared_ptr<const Image> filled(int width, int height, std::uint32_t rgbaColor);

    std::uint32_t pixel(int x, int y) const;
    // The part of the picture inside the rectangle (pixels), clipped to the picture; null when nothing is left.
    std::shared_ptr<const Image> cropped(int x, int y, int width, int height) const;
};

using ImageRef = std::shared_ptr<const Image>;

}  // namespace platform
