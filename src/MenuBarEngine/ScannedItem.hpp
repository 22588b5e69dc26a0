#pragma once

#include <set>

#include "MenuBarEngine/ApplicationIconCache.hpp"
#include "MenuBarEngine/DiscoveredItem.hpp"
#include "MenuBarEngine/MenuBarItem.hpp"
#include "MenuBarEngine/NotchSpans.hpp"
#include "MenuBarEngine/Section.hpp"
#include "MenuBarEngine/SectionLayout.hpp"

namespace zorvel {

// What one refresh publishes of a scanned item. The stored layout names its lane; an item the layout does not
// hold takes `laneFromPosition`, the lane the engine reads from where the item sits.
MenuBarItem scannedItem(const DiscoveredItem& scanned, Section laneFromPosition, const SectionLayout& layout,
                        const NotchSpans& notch, ApplicationIconCache& icons,
                        const std::set<MenuBarItemID>& unmovable);

}  // namespace zorvel
