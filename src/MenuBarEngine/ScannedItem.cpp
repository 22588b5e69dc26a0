#include "MenuBarEngine/ScannedItem.hpp"

namespace zorvel {

MenuBarItem scannedItem(const DiscoveredItem& scanned, Section laneFromPosition, const SectionLayout& layout,
                        const NotchSpans& notch, ApplicationIconCache& icons,
                        const std::set<MenuBarItemID>& unmovable) {
    MenuBarItem item;
    item.id = scanned.id();
    item.pid = scanned.pid;
    item.appName = scanned.appName;
    item.frame = scanned.frame;
    item.appIcon = icons.iconOf(scanned.pid);
    item.section = layout.section(item.id).value_or(laneFromPosition);
    item.isNotchObscured = notch.obscures(scanned.frame);
    item.isUnmovable = unmovable.contains(item.id);
    return item;
}

}  // namespace zorvel
