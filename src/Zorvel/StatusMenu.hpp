#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Menu.hpp"
#include "Zorvel/MenuRows.hpp"

namespace zorvel {

// The status menu of one opening: its items, the rows that title them, and the header row's content.
struct StatusMenu {
    std::shared_ptr<platform::Menu> menu;
    std::shared_ptr<MenuRows> rows;
    std::shared_ptr<platform::MenuItem> header;
    double width = 0;
    // The header's reveal shortcut, as text and as caps, and the caps' distance from the right edge.
    std::string headerHotkey;
    std::vector<std::string> headerCaps;
    double capsTrailing = 18;
};

}  // namespace zorvel
