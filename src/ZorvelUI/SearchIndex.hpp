#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "ZorvelCore/FuzzyMatch.hpp"
#include "ZorvelCore/Settings.hpp"

namespace zorvel {

// The texts a search compares a query with, made ready once per item list: each live item's display name,
// app name and suggested alias. The person's own aliases are made ready at the first search and again only
// when they changed; typing then only compares.
class SearchIndex {
public:
    explicit SearchIndex(const std::vector<MenuBarItem>& items);

    // The live items matching the query, best first; equal scores keep the bar order.
    std::vector<MenuBarItem> results(std::string_view query, const Settings& settings) const;

private:
    struct Entry {
        MenuBarItem item;
        std::string key;
        std::vector<FuzzyMatch::Prepared> texts;
        std::optional<FuzzyMatch::Prepared> alias;
    };
    void prepareAliases(const std::vector<ItemAlias>& aliases) const;

    mutable std::vector<Entry> entries_;
    std::unordered_map<std::string, std::vector<std::size_t>> byKey_;  // entries by stable key
    // The aliases the entries' alias texts were made from; none before the first search.
    mutable std::optional<std::vector<ItemAlias>> aliases_;
};

}  // namespace zorvel
