#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Menu;

// One entry of a menu. `action` names what choosing it does; the menu's owner interprets it.
struct MenuItem {
    std::string title;
    std::string action;
    std::string keyEquivalent;
    std::uint64_t keyEquivalentModifierMask = 0x100000;  // Command
    bool isSeparator = false;
    bool isEnabled = true;
    bool isHidden = false;
    // Shown in the place of the item before it while its modifiers are held.
    bool isAlternate = false;
    bool allowsKeyEquivalentWhenHidden = false;
    bool isOn = false;  // the check mark
    std::optional<std::string> representedObject;
    std::shared_ptr<Menu> submenu;

    static MenuItem separator() {
        MenuItem item;
        item.isSeparator = true;
        item.isEnabled = false;
        return item;
    }
};

struct Menu {
    std::string title;
    std::vector<MenuItem> items;
};

}  // namespace platform
