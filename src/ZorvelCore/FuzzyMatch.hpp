#pragma once

#include <optional>
#include <string_view>

namespace zorvel::FuzzyMatch {

// How well a typed query matches a name (higher is better); none when the query's characters do not all
// appear in order. Case-insensitive (full Unicode lower-casing), character by user-perceived character, with
// canonically equivalent characters equal. Starts of words and runs score more; short names get a bonus.
std::optional<int> score(std::string_view query, std::string_view candidate);

}  // namespace zorvel::FuzzyMatch
