#pragma once

#include <string>

namespace zorvel {

// What the status menu's header row shows.
struct MenuBarStatus {
    // The display text of the reveal shortcut.
    std::string hotkey;

    friend bool operator==(const MenuBarStatus&, const MenuBarStatus&) = default;
};

}  // namespace zorvel
