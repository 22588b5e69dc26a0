#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel::FuzzyMatch {

// A text in the form names are compared in (a query or a name), made once to compare many times.
struct Prepared {
    std::vector<std::string> characters;
    // Per character: whether the one before it is a letter or a number (a match there is inside a word).
    std::vector<bool> followsLetterOrNumber;
};
Prepared prepare(std::string_view text);

// How well a typed query matches a name (higher is better); none when the query's characters do not all
// appear in order. Case-insensitive (full Unicode lower-casing), character by user-perceived character, with
// canonically equivalent characters equal. Starts of words and runs score more; short names get a bonus.
std::optional<int> score(const Prepared& query, const Prepared& candidate);
std::optional<int> score(const Prepared& query, std::string_view candidate);
std::optional<int> score(std::string_view query, std::string_view candidate);

}  // namespace zorvel::FuzzyMatch
