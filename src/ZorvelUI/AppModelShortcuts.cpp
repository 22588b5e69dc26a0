#include <algorithm>

#include "ZorvelCore/UnicodeText.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

namespace {
constexpr std::uint64_t shortcutModifierBits =
    KeyShortcut::shift | KeyShortcut::control | KeyShortcut::option | KeyShortcut::command;
}

const KeyShortcut AppModel::defaultRevealShortcut{1, KeyShortcut::option | KeyShortcut::command};
const KeyShortcut AppModel::defaultSearchShortcut{3, KeyShortcut::option | KeyShortcut::command};
const std::string AppModel::shortcutTakenByAnotherApp =
    "Another app already uses these keys. Pick a different shortcut.";

std::string AppModel::itemShortcutRole(const std::string& stableKey) { return "item:" + stableKey; }

std::string AppModel::profileShortcutRole(const rt::Uuid& id) { return "profile:" + id.string(); }

std::vector<AppModel::ShortcutInUse> AppModel::shortcutsInUse() const {
    std::vector<ShortcutInUse> inUse{
        {"reveal", settings_.revealShortcut.value_or(defaultRevealShortcut), "the reveal shortcut"},
        {"search", settings_.searchShortcut.value_or(defaultSearchShortcut), "the search shortcut"},
    };
    for (const auto& hotkey : settings_.itemHotkeys) {
        auto owner = std::ranges::find_if(items_, [&](const MenuBarItem& item) { return item.id.stableKey() == hotkey.key; });
        inUse.push_back({itemShortcutRole(hotkey.key), hotkey.shortcut,
                         "the hotkey for " +
                             (owner != items_.end() ? unicode::isolated(displayName(*owner)) : "a menu bar item")});
    }
    for (const auto& profile : profiles_.profiles) {
        if (profile.shortcut)
            inUse.push_back({profileShortcutRole(profile.id), *profile.shortcut, "the " + unicode::isolated(profile.name) + " profile"});
    }
    return inUse;
}

std::optional<std::string> AppModel::shortcutOwner(const KeyShortcut& shortcut, const std::string& exceptRole) const {
    for (const auto& entry : shortcutsInUse()) {
        if (entry.role == exceptRole || entry.shortcut.keyCode != shortcut.keyCode) continue;
        if ((entry.shortcut.modifiers & shortcutModifierBits) == (shortcut.modifiers & shortcutModifierBits))
            return entry.name;
    }
    return std::nullopt;
}

std::optional<std::string> AppModel::shortcutRefusal(const KeyShortcut& shortcut, const std::string& role) const {
    auto owner = shortcutOwner(shortcut, role);
    if (!owner) return std::nullopt;
    return "Zorvel already uses these keys for " + *owner + ". Pick a different shortcut.";
}

std::optional<std::string> AppModel::shortcutProblem(const std::string& role) const {
    if (!shortcutProblems_.contains(role)) return std::nullopt;
    return shortcutTakenByAnotherApp;
}

void AppModel::setRevealShortcut(const std::optional<KeyShortcut>& shortcut) {
    changeSettings([&](Settings& settings) { settings.revealShortcut = shortcut; });
    persistSettings();
    shortcutsChanged();
}

void AppModel::setSearchShortcut(const std::optional<KeyShortcut>& shortcut) {
    changeSettings([&](Settings& settings) { settings.searchShortcut = shortcut; });
    persistSettings();
    shortcutsChanged();
}

std::string AppModel::revealShortcutDisplay() const {
    return settings_.revealShortcut.value_or(defaultRevealShortcut).display();
}

std::string AppModel::searchShortcutDisplay() const {
    return settings_.searchShortcut.value_or(defaultSearchShortcut).display();
}

void AppModel::shortcutsChanged() const {
    if (onShortcutsChanged) onShortcutsChanged();
}

}  // namespace zorvel
