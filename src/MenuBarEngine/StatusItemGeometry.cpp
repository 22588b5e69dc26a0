#include "MenuBarEngine/StatusItemGeometry.hpp"

#include <algorithm>
#include <cmath>

namespace zorvel::StatusItemGeometry {

namespace {

std::optional<platform::StatusItemWindow> windowOf(const platform::StatusItem& item) {
    auto button = item.button();
    return button ? button->window() : std::nullopt;
}

}  // namespace

std::optional<platform::Rect> windowFrame(const platform::StatusItem& item) {
    auto window = windowOf(item);
    return window ? std::optional(window->frame) : std::nullopt;
}

double windowMinXOrMissing(const platform::StatusItem& item) {
    auto frame = windowFrame(item);
    return frame ? frame->minX() : -1;
}

std::optional<platform::Screen> windowScreen(const platform::StatusItem& item) {
    auto window = windowOf(item);
    return window ? window->screen : std::nullopt;
}

bool isOnAMenuBar(const platform::Rect& frame, const std::vector<platform::Rect>& screens, double slack) {
    return std::ranges::any_of(screens, [&](const platform::Rect& s) {
        return frame.maxX() > s.minX() && frame.minX() < s.maxX() && std::abs(frame.maxY() - s.maxY()) <= slack;
    });
}

std::vector<platform::Rect> screenFrames(const platform::Screens& screens) {
    std::vector<platform::Rect> frames;
    for (const auto& screen : screens.screens()) frames.push_back(screen.frame);
    return frames;
}

std::string screenDescription(const platform::Screen& screen) {
    auto whole = [](double v) { return std::to_string(static_cast<long long>(std::trunc(v))); };
    const auto& f = screen.frame;
    return whole(f.minX()) + "," + whole(f.minY()) + " " + whole(f.width()) + "x" + whole(f.height());
}

}  // namespace zorvel::StatusItemGeometry
