#include "Sim/BarRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "Sim/World.hpp"

namespace sim {

namespace {

constexpr double glyphHeight = 16;  // points
constexpr double glyphInset = 4;    // points on each side

class Canvas {
public:
    Canvas(int width, int height, std::uint32_t color)
        : image_(std::make_shared<platform::Image>(*platform::Image::filled(width, height, color))) {}

    void fill(int x, int y, int width, int height, std::uint32_t color) {
        auto& image = mutableImage();
        for (int row = std::max(y, 0); row < std::min(y + height, image.height); ++row) {
            for (int col = std::max(x, 0); col < std::min(x + width, image.width); ++col) set(col, row, color);
        }
    }

    // Draws the picture with its top left at (x, y); fully transparent pixels leave the canvas alone, and a
    // template picture is drawn in the bar's text colour.
    void draw(const platform::Image& picture, int x, int y) {
        auto& image = mutableImage();
        for (int row = 0; row < picture.height; ++row) {
            for (int col = 0; col < picture.width; ++col) {
                auto color = picture.pixel(col, row);
                if ((color & 0xFF) == 0) continue;
                if (picture.isTemplate) color = BarRenderer::textColor;
                int cx = x + col;
                int cy = y + row;
                if (cx >= 0 && cy >= 0 && cx < image.width && cy < image.height) set(cx, cy, color);
            }
        }
    }

    // Draws the picture centred in the rectangle.
    void drawCentred(const platform::Image& picture, int x, int y, int width, int height) {
        draw(picture, x + (width - picture.width) / 2, y + (height - picture.height) / 2);
    }

    platform::ImageRef image() const { return image_; }

private:
    platform::Image& mutableImage() { return *image_; }
    void set(int x, int y, std::uint32_t color) {
        auto& image = mutableImage();
        std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
        image.rgba[i] = static_cast<std::uint8_t>(color >> 24);
        image.rgba[i + 1] = static_cast<std::uint8_t>(color >> 16);
        image.rgba[i + 2] = static_cast<std::uint8_t>(color >> 8);
        image.rgba[i + 3] = static_cast<std::uint8_t>(color);
    }

    std::shared_ptr<platform::Image> image_;
};

int px(double points) { return static_cast<int>(std::lround(points * BarRenderer::pixelsPerPoint)); }

}  // namespace

BarRenderer::BarRenderer(const World& world) : world_(world) {}

platform::ImageRef BarRenderer::glyphOf(const BarItem& item, double width) const {
    if (item.button.hidden) return nullptr;
    if (item.owner == world_.applications().thisProcess()) return item.button.image;
    if (item.blueprint.glyphColor == 0) return nullptr;
    int w = px(std::max(0.0, width - 2 * glyphInset));
    if (w == 0) return nullptr;
    return platform::Image::filled(w, px(glyphHeight), item.blueprint.glyphColor);
}

platform::ImageRef BarRenderer::itemWindow(ItemId id) const {
    auto guard = world_.lock();
    auto item = world_.menuBar().item(id);
    auto placed = world_.menuBar().placed(id);
    if (!item || !placed || placed->frame.isEmpty()) return nullptr;
    int width = px(placed->frame.width());
    int height = px(placed->frame.height());
    Canvas canvas(width, height, barColor);
    if (auto glyph = glyphOf(*item, placed->frame.width())) canvas.drawCentred(*glyph, 0, 0, width, height);
    return canvas.image();
}

platform::ImageRef BarRenderer::display(platform::DisplayId id) const {
    auto guard = world_.lock();
    auto display = world_.displays().display(id);
    if (!display) return nullptr;
    Canvas canvas(px(display->frame.width()), px(display->frame.height()), desktopColor);
    int band = px(display->menuBarThickness);
    canvas.fill(0, 0, px(display->frame.width()), band, barColor);
    if (display->notch) {
        canvas.fill(px(display->notch->minX), 0, px(display->notch->maxX - display->notch->minX), band, notchColor);
    }
    auto main = world_.displays().mainDisplay();
    if (!main || main->id != id || !world_.menuBar().isShown()) return canvas.image();
    for (const auto& placed : world_.menuBar().placedItems()) {
        if (placed.visibility != ItemVisibility::visible) continue;
        auto item = world_.menuBar().item(placed.id);
        auto glyph = item ? glyphOf(*item, placed.frame.width()) : nullptr;
        if (!glyph) continue;
        canvas.drawCentred(*glyph, px(placed.frame.minX() - display->frame.minX()), 0, px(placed.frame.width()), band);
    }
    return canvas.image();
}

}  // namespace sim
