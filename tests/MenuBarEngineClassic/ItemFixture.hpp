#pragma once

#include "BarFixture.hpp"
#include "MenuBarEngine/MenuBarItem.hpp"

namespace zorvel::classic::testing {

inline MenuBarItem barItem(const MenuBarItemID& id, platform::Rect frame, Section lane = Section::shown) {
    MenuBarItem item;
    item.id = id;
    item.pid = 100;
    item.appName = id.bundleID;
    item.frame = frame;
    item.section = lane;
    return item;
}

inline MenuBarItem dormant(const MenuBarItemID& id) {
    MenuBarItem item = barItem(id, {});
    item.pid = 0;
    item.isDormant = true;
    return item;
}

}  // namespace zorvel::classic::testing
