#pragma once

#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"

namespace zorvel::ItemChipContent {

// The chip's name for an item: its title when it has a non-empty one, else its application's name.
std::string displayName(const MenuBarItem& item);

// The tooltip (and the chip's accessible name): the name, then at most one explanation, the first of not
// running, behind the notch, unmovable, no room on the bar for the lane it has to go to.
std::string helpText(const MenuBarItem& item);

// At most one mark on the chip's corner: the notch dot wins over the pin.
enum class Badge { none, notch, pin };
Badge badge(const MenuBarItem& item);

// Dormant items are drawn at half strength.
double opacity(const MenuBarItem& item);

// What the chip draws as the item's icon: the first of its captured image, its system symbol, its
// application's icon, a placeholder symbol.
struct Icon {
    enum class Kind { captured, symbol, appIcon, placeholder };
    Kind kind = Kind::placeholder;
    std::string symbol;  // for symbol and placeholder
    // The captured image's size in points: half its pixels, the remainder dropped.
    int pointWidth = 0;
    int pointHeight = 0;
};
Icon icon(const MenuBarItem& item);

// The move menu's lane rows, in lane order; the lane the item is in is marked and cannot be chosen.
struct MoveChoice {
    Section lane;
    std::string label;
    bool isCurrent = false;
};
std::vector<MoveChoice> moveChoices(Section current);

}  // namespace zorvel::ItemChipContent
