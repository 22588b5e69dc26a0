#include "Sim/BarRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/ImageDrawing.hpp"
#include "Sim/Canvas.hpp"
#include "Sim/World.hpp"

namespace sim {

namespace {

constexpr double glyphHeight = 16;  // points
constexpr double glyphInset = 4;    // points on each side
constexpr double chevronMarkWidth = 8;

int px(double points) { return static_cast<int>(std::lround(points * BarRenderer::pixelsPerPoint)); }

platform::ImageRef atDisplayScale(const platform::ImageRef& image) {
    if (!image || image->scale == BarRenderer::pixelsPerPoint) return image;
    auto drawn = platform::drawnScaled(*image, px(image->pointWidth()), px(image->pointHeight()));
    if (!drawn) return nullptr;
    auto tinted = std::make_shared<platform::Image>(*drawn);
    tinted->isTemplate = image->isTemplate;
    return tinted;
}

platform::ImageRef filled(double width, double height, std::uint32_t color) {
    return platform::Image::filled(px(width), px(height), color, BarRenderer::pixelsPerPoint);
}

}  // namespace

BarRenderer::BarRenderer(const World& world) : world_(world) {}

platform::ImageRef BarRenderer::glyphOf(const BarItem& item, double width) const {
    if (item.button.hidden) return nullptr;
    if (item.owner == world_.applications().thisProcess()) return atDisplayScale(item.button.image);
    if (item.blueprint.glyphColor == 0) return nullptr;
    const double glyphWidth = std::max(0.0, width - 2 * glyphInset);
    if (px(glyphWidth) == 0) return nullptr;
    if (const auto& draw = world_.artwork().itemGlyph)
        if (const auto* owner = world_.applications().findByPid(item.owner))
            if (auto drawn = draw(owner->blueprint, item.blueprint, glyphWidth)) return drawn;
    return filled(glyphWidth, glyphHeight, item.blueprint.glyphColor);
}

double BarRenderer::contentWidth(double drawnWidth) const {
    if (!world_.barDrawnByAgent()) return drawnWidth;
    return std::max(0.0, drawnWidth - world_.menuBar().itemPadding());
}

platform::ImageRef BarRenderer::itemWindow(ItemId id) const {
    auto guard = world_.lock();
    auto item = world_.menuBar().item(id);
    auto placed = world_.menuBar().placed(id);
    if (!item || !placed || placed->frame.isEmpty()) return nullptr;
    int width = px(placed->frame.width());
    int height = px(placed->frame.height());
    Canvas canvas(width, height, barColor, pixelsPerPoint);
    if (auto glyph = glyphOf(*item, contentWidth(placed->frame.width())))
        canvas.drawCentred(*glyph, 0, 0, width, height, textColor);
    return canvas.image();
}

platform::ImageRef BarRenderer::display(platform::DisplayId id) const {
    auto guard = world_.lock();
    auto display = world_.displays().display(id);
    if (!display) return nullptr;
    Canvas canvas(px(display->frame.width()), px(display->frame.height()), desktopColor, pixelsPerPoint);
    int band = px(display->menuBarThickness);
    canvas.fill(0, 0, px(display->frame.width()), band, barColor);
    if (display->notch) {
        canvas.fill(px(display->notch->minX), 0, px(display->notch->maxX - display->notch->minX), band, notchColor);
    }
    if (!world_.menuBar().isShown()) return canvas.image();
    auto drawGlyph = [&](ItemId item, const platform::Rect& frame) {
        auto blueprint = world_.menuBar().item(item);
        auto glyph = blueprint ? glyphOf(*blueprint, contentWidth(frame.width())) : nullptr;
        if (glyph)
            canvas.drawCentred(*glyph, px(frame.minX() - display->frame.minX()), 0, px(frame.width()), band, textColor);
    };
    if (world_.barDrawnByAgent()) {
        const auto* bar = world_.menuBarAgent().bar(id);
        for (const auto& cell : bar->cells)
            if (cell.visibility == ItemVisibility::visible) drawGlyph(cell.item, cell.frame);
        if (bar->chevron) {
            auto mark = filled(chevronMarkWidth, glyphHeight / 2, textColor);
            canvas.drawCentred(*mark, px(bar->chevron->minX() - display->frame.minX()), 0, px(bar->chevron->width()), band,
                               textColor);
        }
        return canvas.image();
    }
    auto main = world_.displays().mainDisplay();
    if (!main || main->id != id) return canvas.image();
    for (const auto& placed : world_.menuBar().placedItems())
        if (placed.visibility == ItemVisibility::visible) drawGlyph(placed.id, placed.frame);
    return canvas.image();
}

}  // namespace sim
