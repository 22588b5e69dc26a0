#include "ZorvelUI/Layout/LaneDrop.hpp"

#include <algorithm>

namespace zorvel::LaneDrop {

std::vector<MenuBarItemID> framedChips(const std::vector<MenuBarItem>& listed, const ChipFrames& frames) {
    std::vector<MenuBarItemID> framed;
    for (const auto& item : listed)
        if (frames.contains(item.id)) framed.push_back(item.id);
    return framed;
}

int insertionIndex(const std::vector<MenuBarItem>& listed, const ChipFrames& frames, double x) {
    const auto framed = framedChips(listed, frames);
    auto right = std::find_if(framed.begin(), framed.end(), [&](const MenuBarItemID& id) {
        return frames.at(id).midX() > x;
    });
    return static_cast<int>(right - framed.begin());
}

std::optional<Move> dropMove(const std::vector<MenuBarItem>& listed, const ChipFrames& frames,
                             const MenuBarItemID& dropped, int index) {
    // The index was counted over the framed chips, so the neighbour is looked up among the same chips.
    const auto framed = framedChips(listed, frames);
    std::optional<MenuBarItemID> before;
    if (index >= 0 && index < static_cast<int>(framed.size())) before = framed[static_cast<std::size_t>(index)];
    if (before == dropped) return std::nullopt;
    return Move{before};
}

}  // namespace zorvel::LaneDrop
