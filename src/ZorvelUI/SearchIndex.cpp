#include "ZorvelUI/SearchIndex.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "ZorvelUI/AliasSuggestion.hpp"
#include "ZorvelUI/Layout/ItemChipContent.hpp"

namespace zorvel {

SearchIndex::SearchIndex(const std::vector<MenuBarItem>& items) {
    std::vector<AliasSuggestion::NamedItem> candidates;
    for (const auto& item : items)
        if (!item.isDormant) candidates.push_back({item, ItemChipContent::displayName(item)});
    const auto suggestions = AliasSuggestion::unique(candidates);

    entries_.reserve(candidates.size());
    for (auto& [item, name] : candidates) {
        Entry entry{std::move(item), {}, {}, std::nullopt};
        entry.key = entry.item.id.stableKey();
        byKey_[entry.key].push_back(entries_.size());
        entry.texts.reserve(3);
        entry.texts.push_back(FuzzyMatch::prepare(name));
        // An item without a title goes by its app's name, which would score the same twice.
        if (entry.item.appName != name) entry.texts.push_back(FuzzyMatch::prepare(entry.item.appName));
        if (auto suggestion = suggestions.find(entry.key); suggestion != suggestions.end())
            entry.texts.push_back(FuzzyMatch::prepare(suggestion->second));
        entries_.push_back(std::move(entry));
    }
}

void SearchIndex::prepareAliases(const std::vector<ItemAlias>& aliases) const {
    if (aliases_ == aliases) return;
    for (auto& entry : entries_) entry.alias.reset();
    // A key's first alias is its alias.
    for (const auto& alias : aliases) {
        auto found = byKey_.find(alias.key);
        if (found == byKey_.end()) continue;
        for (auto index : found->second)
            if (!entries_[index].alias) entries_[index].alias = FuzzyMatch::prepare(alias.alias);
    }
    aliases_ = aliases;
}

std::vector<MenuBarItem> SearchIndex::results(std::string_view query, const Settings& settings) const {
    prepareAliases(settings.itemAliases);
    const auto prepared = FuzzyMatch::prepare(query);
    std::vector<std::pair<const Entry*, int>> scored;
    for (const auto& entry : entries_) {
        std::optional<int> best;
        const auto consider = [&](const FuzzyMatch::Prepared& text) {
            auto score = FuzzyMatch::score(prepared, text);
            if (score && (!best || *score > *best)) best = score;
        };
        for (const auto& text : entry.texts) consider(text);
        if (entry.alias) consider(*entry.alias);
        if (best) scored.emplace_back(&entry, *best);
    }
    std::ranges::stable_sort(scored, std::greater<>{}, &std::pair<const Entry*, int>::second);
    std::vector<MenuBarItem> results;
    results.reserve(scored.size());
    for (const auto& [entry, score] : scored) results.push_back(entry->item);
    return results;
}

}  // namespace zorvel
