#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "ZorvelCore/FuzzyMatch.hpp"
#include "ZorvelCore/Settings.hpp"

namespace zorvel {

// The texts a search compares a query with, made ready once per item list: each live item's display name,
// app name and suggested alias. Typing then only compares; the person's own aliases are read from the
// settings at each search and made ready again only when one changed.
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
        std::optional<std::string> alias;  // the alias that aliasText was made from
        FuzzyMatch::Prepared aliasText;
    };
    const FuzzyMatch::Prepared* aliasText(Entry& entry, const Settings& settings) const;

    mutable std::vector<Entry> entries_;
};

}  // namespace zorvel
