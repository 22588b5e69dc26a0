#include "Zorvel/MenuKeyboard.hpp"

#include <cctype>

#include "ZorvelCore/KeyShortcut.hpp"

namespace zorvel::MenuKeyboard {

namespace {

constexpr platform::EventFlags keyModifiers = 0x1E0000;  // Shift, Control, Option and Command

}  // namespace

std::string keyEquivalentOf(std::uint16_t keyCode) {
    auto name = KeyShortcut::keyName(keyCode);
    if (name.size() != 1) return "";
    auto c = static_cast<unsigned char>(name[0]);
    if (c >= 0x80 || std::isspace(c)) return "";
    return std::string(1, static_cast<char>(std::tolower(c)));
}

bool shown(const platform::Menu& menu, std::size_t index, bool optionHeld) {
    const auto& items = menu.items;
    const auto& item = *items.at(index);
    if (item.isHidden) return false;
    if (item.isAlternate) return optionHeld;
    bool hasAlternate = index + 1 < items.size() && items[index + 1]->isAlternate;
    return !(hasAlternate && optionHeld);
}

bool selectable(const platform::Menu& menu, std::size_t index, bool optionHeld) {
    const auto& item = *menu.items.at(index);
    return shown(menu, index, optionHeld) && !item.isSeparator && item.isEnabled &&
           (!item.action.empty() || item.submenu != nullptr);
}

std::optional<std::size_t> step(const platform::Menu& menu, std::optional<std::size_t> from, int direction,
                                bool optionHeld) {
    const auto count = static_cast<std::ptrdiff_t>(menu.items.size());
    if (count == 0) return std::nullopt;
    std::ptrdiff_t at = from ? static_cast<std::ptrdiff_t>(*from) : (direction > 0 ? -1 : count);
    for (std::ptrdiff_t tried = 0; tried < count; ++tried) {
        at = ((at + direction) % count + count) % count;
        if (selectable(menu, static_cast<std::size_t>(at), optionHeld)) return static_cast<std::size_t>(at);
    }
    return std::nullopt;
}

std::shared_ptr<platform::MenuItem> itemForKey(const platform::Menu& menu, const std::string& keyEquivalent,
                                               platform::EventFlags flags) {
    if (keyEquivalent.empty()) return nullptr;
    for (const auto& item : menu.items) {
        if (item->keyEquivalent != keyEquivalent || !item->isEnabled || item->action.empty()) continue;
        if (item->isHidden && !item->allowsKeyEquivalentWhenHidden) continue;
        if ((item->keyEquivalentModifierMask & keyModifiers) == (flags & keyModifiers)) return item;
    }
    return nullptr;
}

}  // namespace zorvel::MenuKeyboard
