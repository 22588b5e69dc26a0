#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Menu;

// One entry of a menu. `action` names what choosing it does: the app's own target performs it when
// `toTarget` is set, else the responder chain (the application's standard actions such as "hide:").
struct MenuItem {
    std::string title;
    std::string action;
    bool toTarget = false;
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

// Items are shared so that an item keeps its identity while the menu changes around it.
struct Menu {
    std::string title;
    std::vector<std::shared_ptr<MenuItem>> items;

    std::shared_ptr<MenuItem> add(MenuItem item) {
        items.push_back(std::make_shared<MenuItem>(std::move(item)));
        return items.back();
    }
    bool contains(const MenuItem* item) const {
        for (const auto& own : items)
            if (own.get() == item) return true;
        return false;
    }
};

}  // namespace platform
