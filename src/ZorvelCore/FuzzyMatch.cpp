#include "ZorvelCore/FuzzyMatch.hpp"

#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel::FuzzyMatch {

namespace {

constexpr int atStart = 9;
constexpr int afterWordRun = 6;
constexpr int insideWord = 1;
constexpr int afterSeparatorRun = 12;
constexpr int afterSeparator = 7;
constexpr int shortNameLength = 12;

// Most names are ASCII without a carriage return: there each byte is one character, only A to Z change in
// lower case, and nothing decomposes. None for any other text.
std::optional<Prepared> preparedPlainAscii(std::string_view text) {
    Prepared prepared;
    prepared.characters.reserve(text.size());
    prepared.followsLetterOrNumber.reserve(text.size());
    bool previousIsLetterOrNumber = false;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\r') return std::nullopt;
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        const auto& character = prepared.characters.emplace_back(1, lower);
        prepared.followsLetterOrNumber.push_back(previousIsLetterOrNumber);
        previousIsLetterOrNumber = unicode::isLetterOrNumber(character);
    }
    return prepared;
}

}  // namespace

Prepared prepare(std::string_view text) {
    if (auto plain = preparedPlainAscii(text)) return std::move(*plain);
    Prepared prepared;
    prepared.characters = unicode::characters(unicode::lowercased(text));
    prepared.followsLetterOrNumber.reserve(prepared.characters.size());
    bool previousIsLetterOrNumber = false;
    for (auto& character : prepared.characters) {
        // A lone ASCII character has no decomposition.
        if (character.size() > 1 || static_cast<unsigned char>(character.front()) >= 0x80)
            character = unicode::decomposed(character);
        prepared.followsLetterOrNumber.push_back(previousIsLetterOrNumber);
        previousIsLetterOrNumber = unicode::isLetterOrNumber(character);
    }
    return prepared;
}

std::optional<int> score(std::string_view query, std::string_view candidate) {
    return score(prepare(query), prepare(candidate));
}

std::optional<int> score(const Prepared& query, std::string_view candidate) {
    return score(query, prepare(candidate));
}

std::optional<int> score(const Prepared& query, const Prepared& candidate) {
    const auto& wanted = query.characters;
    if (wanted.empty()) return 0;
    const auto& characters = candidate.characters;
    if (characters.size() < wanted.size()) return std::nullopt;

    std::size_t matched = 0;
    int total = 0;
    std::optional<std::size_t> previousMatch;
    for (std::size_t i = 0; i < characters.size() && matched < wanted.size(); ++i) {
        if (characters[i] != wanted[matched]) continue;
        const bool run = previousMatch && *previousMatch + 1 == i;
        if (i == 0) {
            total += atStart;
        } else if (candidate.followsLetterOrNumber[i]) {
            total += run ? afterWordRun : insideWord;
        } else {
            total += run ? afterSeparatorRun : afterSeparator;
        }
        ++matched;
        previousMatch = i;
    }
    if (matched < wanted.size()) return std::nullopt;
    const int length = static_cast<int>(characters.size());
    return total + (length < shortNameLength ? shortNameLength - length : 0);
}

}  // namespace zorvel::FuzzyMatch
