#include "MenuBarEngineClassic/Drift.hpp"

#include <algorithm>

#include "MenuBarEngineClassic/Guards.hpp"

namespace zorvel::classic {

std::set<MenuBarItemID> driftedItems(const std::vector<MenuBarItem>& items, const SectionLayout& layout,
                                     std::optional<double> hiddenSepX) {
    std::set<MenuBarItemID> drifted;
    const double divide = hiddenSepX.value_or(0);
    for (const auto& item : items) {
        if (!isCountable(item)) continue;
        auto lane = layout.section(item.id);
        if (!lane) continue;
        const bool onShownSide = item.frame.midX() > divide;
        if ((*lane == Section::shown) != onShownSide) drifted.insert(item.id);
    }
    return drifted;
}

DriftVerdict driftVerdict(const std::vector<MenuBarItem>& items, const SectionLayout& layout,
                          std::optional<double> hiddenSepX, double barMinX) {
    auto drifted = driftedItems(items, layout, hiddenSepX);
    std::size_t hiddenLaneItems = 0;
    std::vector<const MenuBarItem*> showing;
    for (const auto& item : items) {
        if (!isCountable(item)) continue;
        auto lane = layout.section(item.id);
        if (!lane || *lane == Section::shown) continue;
        ++hiddenLaneItems;
        if (item.frame.midX() > barMinX) showing.push_back(&item);
    }
    if (hiddenLaneItems >= 2 && showing.size() == hiddenLaneItems)
        return DriftVerdict{DriftVerdict::NothingHidden{}};
    if (std::any_of(showing.begin(), showing.end(),
                    [&](const MenuBarItem* i) { return !drifted.contains(i->id); })) {
        return DriftVerdict{DriftVerdict::Peeking{}};
    }
    if (!drifted.empty()) return DriftVerdict{DriftVerdict::Drifted{std::move(drifted)}};
    return DriftVerdict{DriftVerdict::NoDrift{}};
}

}  // namespace zorvel::classic
