#include <gtest/gtest.h>

#include "ZorvelCore/FuzzyMatch.hpp"

namespace {

using zorvel::FuzzyMatch::score;

TEST(FuzzyMatch, ScoresStartsRunsSeparatorsAndShortNames) {
    struct Case {
        const char* query;
        const char* candidate;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"", "anything", 0},        {"", "", 0},
        {"a", "", std::nullopt},    {"ab", "ba", std::nullopt},
        {"d", "dropbox!", 9 + 4},   {"wf", "wi-fi", 9 + 7 + 7},
        {"AB", "xab", 1 + 6 + 9},   {"-b", "x-b", 1 + 12 + 9},  // a run straight after a separator
        {"b", "abcdefghijkl", 1},                               // twelve characters: no length bonus
        {"c", "ab cdefghijklm", 7}, {"x", "abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(score(c.query, c.candidate), c.expected) << c.query << " / " << c.candidate;
}

TEST(FuzzyMatch, IsUnicodeAwareInCaseCharactersAndEquivalence) {
    // Full lower-casing: "İ" lowers to "i" with a combining dot, one character, not a plain "i".
    EXPECT_EQ(score("i", "\u0130"), std::nullopt);
    EXPECT_EQ(score("\u0130", "\u0130x"), 9 + 10);
    EXPECT_EQ(score("\u00c9", "\u00e9t\u00e9"), 9 + 9);  // É matches é
    EXPECT_EQ(score("e\u0301", "\u00e9"), 9 + 11);       // decomposed matches precomposed
    EXPECT_EQ(score("e\u0301\u0323", "e\u0323\u0301"), 9 + 11);  // with its marks in either order
    EXPECT_EQ(score("e", "\u00e9"), std::nullopt);       // but é is not e
    EXPECT_EQ(score("\u03a3", "\u03c3\u03bf"), 9 + 10);  // Greek capital sigma
    // An emoji with a skin tone is one character of the candidate.
    EXPECT_EQ(score("x", "\U0001F44D\U0001F3FDx"), 7 + 10);
    // After a letter of another script, a later match counts as inside a word.
    EXPECT_EQ(score("b", "\u00e4b"), 1 + 10);
    // A carriage return and line feed are one character, in plain ASCII as in any other text.
    EXPECT_EQ(score("b", "\r\nb"), 7 + 10);
    EXPECT_EQ(score("b", "\r\n\u00e9b"), 1 + 9);
}

}  // namespace
