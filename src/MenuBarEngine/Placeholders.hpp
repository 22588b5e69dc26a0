#pragma once

#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "MenuBarEngine/SectionLayout.hpp"

namespace zorvel {

// Appends a dormant placeholder for each stored item whose application shows no item in this scan, so the
// layout's lanes still list it: one per bundle identifier and ordinal, in stored order. A running application
// that lacks one of its stored items gets none.
void appendPlaceholders(std::vector<MenuBarItem>& items, const SectionLayout& layout);

}  // namespace zorvel
