#include <algorithm>

#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Search/NotchNotice.hpp"
#include "ZorvelUI/SearchIndex.hpp"

namespace zorvel {

namespace {

std::vector<std::string> splitAtHashes(const std::string& key) {
    std::vector<std::string> pieces{""};
    for (char c : key) {
        if (c == '#') {
            pieces.emplace_back();
        } else {
            pieces.back().push_back(c);
        }
    }
    return pieces;
}

}  // namespace

std::string AppModel::displayName(const MenuBarItem& item) const {
    if (item.id.title && !item.id.title->empty()) return *item.id.title;
    return item.appName;
}

AppModel::Items AppModel::searchResults(const std::string& query) const {
    if (!searchIndex_) searchIndex_ = std::make_shared<SearchIndex>(items_);
    return searchIndex_->results(query, settings_);
}

void AppModel::activate(const MenuBarItemID& id, ClickKind click) {
    spawnLogged(activation(shared_from_this(), id, click));
}

rt::Task<void> AppModel::activation(std::shared_ptr<AppModel> self, MenuBarItemID id, ClickKind click) {
    try {
        co_await self->engine_->activate(id, click);
    } catch (const std::exception& error) {
        self->hotkeyLog_.append(id.stableKey(), std::string("activate FAILED: ") + error.what());
        // The scans of the failed attempt may reach the item list after this: the next list is looked at too.
        if (!self->tellIfBehindNotch(id)) self->notchCheck_ = id;
    }
}

bool AppModel::tellIfBehindNotch(const MenuBarItemID& id) {
    auto item = std::ranges::find_if(items_, [&](const MenuBarItem& candidate) { return candidate.id == id; });
    if (item == items_.end() || !item->isNotchObscured) return false;
    if (!notchNotice_ && environment_.makeNotchNotice) notchNotice_ = environment_.makeNotchNotice();
    if (notchNotice_) notchNotice_->show(*item);
    return true;
}

void AppModel::activateItem(const std::string& stableKey) {
    Items candidates;
    std::ranges::copy_if(items_, std::back_inserter(candidates), [](const MenuBarItem& item) { return !item.isDormant; });
    const auto pieces = splitAtHashes(stableKey);
    const bool usualForm = pieces.size() == 4;

    // Looser each time, so an item whose ordinal or identifier changed since the key was recorded is found.
    const std::function<bool(const MenuBarItem&)> rules[] = {
        [&](const MenuBarItem& item) { return item.id.stableKey() == stableKey; },
        [&](const MenuBarItem& item) {
            return usualForm && item.id.bundleID == pieces[0] && item.id.axIdentifier.value_or("") == pieces[1];
        },
        [&](const MenuBarItem& item) { return usualForm && item.id.bundleID == pieces[0]; },
    };
    const MenuBarItem* match = nullptr;
    for (const auto& rule : rules) {
        auto found = std::ranges::find_if(candidates, rule);
        if (found != candidates.end()) {
            match = &*found;
            break;
        }
    }

    hotkeyLog_.append(stableKey, "fired -> " + (match ? displayName(*match) : std::string("NO MATCH")));
    if (match) activate(match->id, ClickKind::left);
}

std::optional<std::string> AppModel::alias(const MenuBarItem& item) const { return settings_.alias(item.id.stableKey()); }

void AppModel::setAlias(const std::optional<std::string>& alias, const MenuBarItem& item) {
    changeSettings([&](Settings& settings) { settings.setAlias(alias, item.id.stableKey()); });
    persistSettings();
}

std::optional<KeyShortcut> AppModel::itemHotkey(const MenuBarItem& item) const {
    return settings_.itemHotkey(item.id.stableKey());
}

void AppModel::setItemHotkey(const std::optional<KeyShortcut>& shortcut, const MenuBarItem& item) {
    changeSettings([&](Settings& settings) { settings.setItemHotkey(shortcut, item.id.stableKey()); });
    persistSettings();
    shortcutsChanged();
}

}  // namespace zorvel
