#include "MenuBarEngine/NotchSpans.hpp"

#include <algorithm>

namespace zorvel {

NotchSpans NotchSpans::of(const platform::Screens& screens) {
    NotchSpans notch;
    for (const auto& screen : screens.screens()) {
        if (!screen.auxiliaryTopLeftArea || !screen.auxiliaryTopRightArea) continue;
        const double low = screen.auxiliaryTopLeftArea->maxX();
        const double high = screen.auxiliaryTopRightArea->minX();
        if (low < high) notch.spans.emplace_back(low, high);
    }
    return notch;
}

bool NotchSpans::obscures(const platform::Rect& frame) const {
    const double middle = frame.midX();
    return frame.width() > 0 &&
           std::ranges::any_of(spans, [&](const auto& span) { return span.first <= middle && middle <= span.second; });
}

}  // namespace zorvel
