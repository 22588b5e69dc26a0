#include "ZorvelUI/AliasSuggestion.hpp"

#include <gtest/gtest.h>

namespace zorvel {
namespace {

MenuBarItem item(std::string bundleID, std::int64_t ordinal = 0, std::string appName = "App") {
    MenuBarItem result;
    result.id.bundleID = std::move(bundleID);
    result.id.ordinal = ordinal;
    result.appName = std::move(appName);
    return result;
}

TEST(AliasSuggestion, DerivesFromWordsOfTheName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Weather Menu Pro", "wmp"},   {"Dropbox", "drop"},      {"Go", "go"},
        {"--- !!", ""},                {"One Two Three Four Five Six", "ottff"},
        {"Caf\xc3\xa9" "Bar", "cb"},  // an accented letter separates words like punctuation does
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(AliasSuggestion::derive(name), expected) << name;
}

TEST(AliasSuggestion, TableMatchesPrefixesCaseInsensitivelyBeforeDeriving) {
    EXPECT_EQ(AliasSuggestion::alias(item("com.linearity.curve"), "Curve"), "vec");
    EXPECT_EQ(AliasSuggestion::alias(item("com.linear.app"), "Linear"), "lin");
    EXPECT_EQ(AliasSuggestion::alias(item("COM.APPLE.ICAL"), "Calendar"), "cal");
    EXPECT_EQ(AliasSuggestion::alias(item("org.example.weather"), "Weather Menu Pro"), "wmp");
    // No display name: the application's name is used.
    EXPECT_EQ(AliasSuggestion::alias(item("org.example.x", 0, "Night Owl"), ""), "no");
    // Identifiers as long as the shortest prefixes, and shorter.
    EXPECT_EQ(AliasSuggestion::alias(item("us.zoom"), "Zoom"), "zoom");
    EXPECT_EQ(AliasSuggestion::alias(item("Com.WDC.Discovery"), "Discovery"), "wd");
    EXPECT_EQ(AliasSuggestion::alias(item("us.zoo"), "Petting Zoo"), "pz");
    EXPECT_EQ(AliasSuggestion::alias(item(""), "Quiet"), "quie");
}

TEST(AliasSuggestion, NumbersRepeatsInItemOrderAndSkipsEmptyOnes) {
    auto first = item("com.apple.iCal", 0);
    auto second = item("com.flexibits.fantastical", 0);
    auto third = item("com.apple.iCal", 1);
    auto blank = item("org.example.blank", 0, "");
    auto suggestions = AliasSuggestion::unique({{first, "Calendar"}, {blank, "***"}, {second, "F"}, {third, "C"}});
    EXPECT_EQ(suggestions.size(), 3u);
    EXPECT_EQ(suggestions[first.id.stableKey()], "cal");
    EXPECT_EQ(suggestions[second.id.stableKey()], "cal2");
    EXPECT_EQ(suggestions[third.id.stableKey()], "cal3");
}

// A number is taken only when free, also when it is another item's own alias: "cal2" of an app named Cal2.
TEST(AliasSuggestion, ANumberedAliasSkipsOneThatAnotherItemHasAsItsOwn) {
    std::vector<AliasSuggestion::NamedItem> pairs;
    const std::pair<const char*, const char*> items[] = {
        {"com.apple.iCal", "Calendar"}, {"org.example.cal2", "Cal2"}, {"com.apple.iCal", "Calendar"},
        {"org.example.cal2", "Cal2"},   {"com.apple.iCal", "Calendar"},
    };
    for (const auto& [bundleID, name] : items)
        pairs.push_back({item(bundleID, static_cast<std::int64_t>(pairs.size())), name});
    const auto suggestions = AliasSuggestion::unique(pairs);
    std::vector<std::string> aliases;
    for (const auto& pair : pairs) aliases.push_back(suggestions.at(pair.item.id.stableKey()));
    EXPECT_EQ(aliases, (std::vector<std::string>{"cal", "cal2", "cal3", "cal22", "cal4"}));
}

}  // namespace
}  // namespace zorvel
