#include "Sim/Canvas.hpp"

#include <algorithm>

namespace sim {

Canvas::Canvas(int width, int height, std::uint32_t color, double scale)
    : image_(std::make_shared<platform::Image>(*platform::Image::filled(width, height, color, scale))) {}

void Canvas::fill(int x, int y, int width, int height, std::uint32_t color) {
    for (int row = std::max(y, 0); row < std::min(y + height, image_->height); ++row) {
        for (int col = std::max(x, 0); col < std::min(x + width, image_->width); ++col) set(col, row, color);
    }
}

void Canvas::draw(const platform::Image& picture, int x, int y, std::uint32_t templateColor) {
    for (int row = 0; row < picture.height; ++row) {
        for (int col = 0; col < picture.width; ++col) {
            auto color = picture.pixel(col, row);
            if ((color & 0xFF) == 0) continue;
            if (picture.isTemplate) color = templateColor;
            int cx = x + col;
            int cy = y + row;
            if (cx >= 0 && cy >= 0 && cx < image_->width && cy < image_->height) set(cx, cy, color);
        }
    }
}

void Canvas::drawCentred(const platform::Image& picture, int x, int y, int width, int height,
                         std::uint32_t templateColor) {
    draw(picture, x + (width - picture.width) / 2, y + (height - picture.height) / 2, templateColor);
}

void Canvas::set(int x, int y, std::uint32_t color) {
    const auto width = static_cast<std::size_t>(image_->width);
    std::uint8_t* p = &image_->rgba[(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4];
    p[0] = static_cast<std::uint8_t>(color >> 24);
    p[1] = static_cast<std::uint8_t>(color >> 16);
    p[2] = static_cast<std::uint8_t>(color >> 8);
    p[3] = static_cast<std::uint8_t>(color);
}

}  // namespace sim
