#include "ZorvelUI/Appearance/OverlayPlan.hpp"

#include <algorithm>

#include "ZorvelUI/Appearance/HexColor.hpp"

namespace zorvel::OverlayPlan {

namespace {

using platform::Rect;
using platform::Rgba;
using platform::WindowLayer;

WindowLayer plain(Rect frame, Rgba color) {
    WindowLayer layer;
    layer.frame = frame;
    layer.color = color;
    return layer;
}

std::vector<WindowLayer> layers(const Appearance& look, double width, double barHeight, double below,
                                bool darkAppearance) {
    std::vector<WindowLayer> drawn;
    if (look.tintEnabled) {
        const auto color = colorFromHex(look.tintHex).value_or(RgbColor{});
        auto tint = plain(Rect::make(0, below, width, barHeight),
                          {color.red, color.green, color.blue, std::max(look.tintOpacity, faintestTint)});
        if (look.cornerRadius > 0) {
            // The bar's top corners stay square: only the lower ones round, never past half the bar.
            tint.cornerRadius = std::min(look.cornerRadius, barHeight / 2);
            tint.lowerCornersOnly = true;
        }
        drawn.push_back(tint);
    }
    if (look.borderEnabled) {
        const double label = darkAppearance ? 1 : 0;
        drawn.push_back(plain(Rect::make(0, below, width, 2), {label, label, label, 0.35}));
    }
    if (look.shadowEnabled) {
        WindowLayer shadow;
        shadow.kind = WindowLayer::Kind::gradient;
        shadow.frame = Rect::make(0, 0, width, below);
        shadow.colors = {Rgba{0, 0, 0, 0.28}, Rgba{0, 0, 0, 0}};
        shadow.startPoint = {0.5, 1.0};
        shadow.endPoint = {0.5, 0.0};
        drawn.push_back(shadow);
    }
    return drawn;
}

}  // namespace

std::vector<platform::BorderlessWindowOptions> windows(const std::vector<platform::Screen>& screens,
                                                    const Appearance& look, bool darkAppearance) {
    std::vector<platform::BorderlessWindowOptions> planned;
    if (!look.tintEnabled && !look.borderEnabled && !look.shadowEnabled) return planned;
    const double below = look.shadowEnabled ? shadowExtent : 0;
    for (const auto& screen : screens) {
        const double barHeight = std::max(screen.frame.maxY() - screen.visibleFrame.maxY(), minimumBarHeight);
        const double width = screen.frame.width();
        platform::BorderlessWindowOptions window;
        window.frame = Rect::make(screen.frame.minX(), screen.frame.maxY() - barHeight - below, width, barHeight + below);
        window.level = platform::BorderlessWindows::mainMenuLevel + 1;
        window.ignoresMouse = true;
        window.onAllSpaces = true;
        window.stationary = true;
        window.ignoresCycle = true;
        window.hasShadow = false;
        window.layers = layers(look, width, barHeight, below, darkAppearance);
        planned.push_back(std::move(window));
    }
    return planned;
}

}  // namespace zorvel::OverlayPlan
