#include "ZorvelUI/Design/MenuBarColor.hpp"

#include <algorithm>

namespace zorvel::design {

namespace {

std::optional<MenuBarColor::Color> topAverage(const platform::Image& picture) {
    if (picture.width <= 0 || picture.height <= 0) return std::nullopt;
    const int rows = std::max(1, picture.height / 20);
    double sums[3] = {0, 0, 0};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto* pixel = &picture.rgba[(std::size_t(y) * picture.width + x) * 4];
            for (int c = 0; c < 3; ++c) sums[c] += pixel[c];
        }
    }
    const double count = double(rows) * picture.width * 255;
    return MenuBarColor::Color{sums[0] / count, sums[1] / count, sums[2] / count};
}

}  // namespace

bool MenuBarColor::isDark(const Color& color) {
    return 0.299 * color.red + 0.587 * color.green + 0.114 * color.blue < darknessThreshold;
}

std::optional<MenuBarColor::Color> MenuBarColor::sampled() {
    const auto now = loop_.now();
    if (cache_ && now - cache_->time < reuseFor) return cache_->color;
    auto screen = screens_->mainScreen();
    if (!screen) return std::nullopt;
    auto picture = pictures_->desktopPicture(screen->displayId);
    auto color = picture ? topAverage(*picture) : std::nullopt;
    if (!color) return std::nullopt;
    cache_ = Sample{*color, isDark(*color), now};
    return color;
}

}  // namespace zorvel::design
