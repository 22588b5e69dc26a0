#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A picture: `width` x `height` pixels, rows top to bottom, four bytes a pixel in the order red, green, blue,
// alpha, 8 bits a channel; colours are sRGB and alpha is straight (the colour bytes are not multiplied by it).
// `scale` pixels make one point: a 32-pixel picture at scale 2 is drawn 16 points wide. Images are shared,
// never changed once made, and compared by identity where the system does (the same application icon object
// for every item).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    double scale = 1;                // pixels per point
    // Drawn in the menu bar's text colour rather than its own (menu-bar glyphs).
    bool isTemplate = false;

    static std::shared_ptr<const Image> filled(int width, int height, std::uint32_t rgbaColor, double scale = 1);

    double pointWidth() const { return width / scale; }
    double pointHeight() const { return height / scale; }
    std::uint32_t pixel(int x, int y) const;
    // The part of the picture inside the rectangle (pixels), clipped to the picture, at the same scale; null
    // when nothing is left.
    std::shared_ptr<const Image> cropped(int x, int y, int width, int height) const;
};

using ImageRef = std::shared_ptr<const Image>;

}  // namespace platform
