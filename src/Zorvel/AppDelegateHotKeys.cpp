// The system-wide hot keys.

#include <set>

#include "Runtime/SpawnFor.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "Zorvel/AppDelegate.hpp"

namespace zorvel {

namespace {

void releaseAll(std::vector<HotKey>& hotKeys) {
    for (auto& hotKey : hotKeys) hotKey.release();
    hotKeys.clear();
}

}  // namespace

void AppDelegate::registerHotKeys() {
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    if (revealHotKey_) revealHotKey_->release();
    if (searchHotKey_) searchHotKey_->release();

    const auto settings = model()->settings();
    auto reveal = settings.revealShortcut.value_or(AppModel::defaultRevealShortcut);
    revealHotKey_.emplace(hotKeyCenter_, reveal.keyCode, reveal.modifiers,
                          rt::callbackFor(weak, [](AppDelegate& self) {
                              if (self.engine().isRevealed()) {
                                  self.model()->toggleReveal();
                              } else {
                                  self.engine().forceShowEverything();
                              }
                          }));
    auto search = settings.searchShortcut.value_or(AppModel::defaultSearchShortcut);
    searchHotKey_.emplace(hotKeyCenter_, search.keyCode, search.modifiers,
                          rt::callbackFor(weak, [](AppDelegate& self) { self.searchPanel().toggle(); }));

    std::set<std::string> refused;
    if (revealHotKey_ && !revealHotKey_->hotKeyRef()) refused.insert("reveal");
    if (searchHotKey_ && !searchHotKey_->hotKeyRef()) refused.insert("search");

    releaseAll(itemHotKeys_);
    for (const auto& entry : settings.itemHotkeys) {
        itemHotKeys_.emplace_back(hotKeyCenter_, entry.shortcut.keyCode, entry.shortcut.modifiers,
                                  rt::callbackFor(weak, [key = entry.key](AppDelegate& self) {
                                      self.model()->activateItem(key);
                                  }));
        if (!itemHotKeys_.back().hotKeyRef()) refused.insert(AppModel::itemShortcutRole(entry.key));
    }

    releaseAll(profileHotKeys_);
    for (const auto& profile : model()->profiles().profiles) {
        if (!profile.shortcut) continue;
        profileHotKeys_.emplace_back(hotKeyCenter_, profile.shortcut->keyCode, profile.shortcut->modifiers,
                                     rt::callbackFor(weak, [id = profile.id](AppDelegate& self) {
                                         self.model()->switchToProfile(id);
                                     }));
        if (!profileHotKeys_.back().hotKeyRef()) refused.insert(AppModel::profileShortcutRole(profile.id));
    }

    if (refused == model()->shortcutProblems()) return;
    if (!refused.empty()) {
        // Only the kinds of the roles: item keys and profile ids stay out of the log.
        auto roles = rt::json::Value::array();
        for (const auto& role : refused) roles.push_back(role.substr(0, role.find(':')));
        services_.events->record("hotkeys-refused", {{"roles", roles}});
    }
    model()->setShortcutProblems(std::move(refused));
}

}  // namespace zorvel
