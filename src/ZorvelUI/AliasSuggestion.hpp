#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"

namespace zorvel {

// Short aliases the search offers for items the person has not named: a table of well-known applications,
// else the initials of the item's name, numbered to stay unique.
namespace AliasSuggestion {

struct NamedItem {
    MenuBarItem item;
    std::string name;
};

// Lower-cased: up to four letters of a one-word name, else the initials of its first five words. Anything but
// ASCII letters, digits and spaces separates words.
std::string derive(std::string_view name);

// The table's alias for the item's application, else derive() of the display name (or of the app name when
// the display name is empty). Possibly empty.
std::string alias(const MenuBarItem& item, std::string_view displayName);

// stableKey -> alias, unique within the map: a repeat takes the first free of alias2, alias3, ...
std::unordered_map<std::string, std::string> unique(const std::vector<NamedItem>& pairs);

}  // namespace AliasSuggestion

}  // namespace zorvel
