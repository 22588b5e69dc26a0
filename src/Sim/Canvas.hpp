#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Image.hpp"

namespace sim {

// A picture the simulator paints into, in pixels: starts filled with one colour; everything drawn is clipped to
// it, and drawn pixel for pixel whatever the picture's scale.
class Canvas {
public:
    Canvas(int width, int height, std::uint32_t color, double scale = 1);

    void fill(int x, int y, int width, int height, std::uint32_t color);
    // Draws the picture with its top left at (x, y); fully transparent pixels leave the canvas alone, and a
    // template picture is drawn in `templateColor`.
    void draw(const platform::Image& picture, int x, int y, std::uint32_t templateColor);
    // Draws the picture centred in the rectangle.
    void drawCentred(const platform::Image& picture, int x, int y, int width, int height,
                     std::uint32_t templateColor);

    platform::ImageRef image() const { return image_; }

private:
    void set(int x, int y, std::uint32_t color);

    std::shared_ptr<platform::Image> image_;
};

}  // namespace sim
