#include <gtest/gtest.h>

#include <cmath>

#include "ZorvelCore/Settings.hpp"

namespace {

using namespace zorvel;

rt::json::Value encoded(const Settings& s, DateForm dates = DateForm::referenceSeconds) {
    return encodeJson(s, dates);
}
Settings decoded(const rt::json::Value& json, DateForm dates = DateForm::referenceSeconds) {
    return decodeJson<Settings>(json, dates);
}

Settings everythingSet() {
    Settings s;
    s.autoRehideSeconds = 12.5;
    s.appearance = Appearance{true, "#112233", 0.4, true, false, 6};
    s.windowTheme = WindowTheme::dark;
    s.iconSpacing = 8;
    s.revealShortcut = KeyShortcut{1, KeyShortcut::command};
    s.searchShortcut = KeyShortcut{3, KeyShortcut::option};
    s.itemAliases = {{"com.a##0", "Alpha"}};
    s.itemHotkeys = {{"com.b#x##1", KeyShortcut{2, KeyShortcut::shift}}};
    s.installUpdatesAutomatically = false;
    s.seenPaneGuides = {"general", "layout"};
    s.spacingAppliedAtLogin = 16;
    s.spacingBaselineSession = rt::Date{789000000};
    s.cloudSyncEnabled = true;
    return s;
}

TEST(Settings, DefaultRecordLeavesOutAbsentOptionals) {
    const auto json = encoded(Settings{});
    EXPECT_EQ(json.size(), 20u);
    for (const char* key : {"iconSpacing", "revealShortcut", "searchShortcut", "installUpdatesAutomatically",
                            "spacingAppliedAtLogin", "spacingBaselineSession"})
        EXPECT_FALSE(json.contains(key)) << key;
    EXPECT_EQ(json["windowTheme"], "system");
    EXPECT_EQ(json["appearance"]["tintHex"], "#000000");
    EXPECT_EQ(decoded(json), Settings{});
}

TEST(Settings, RoundTripsEveryFieldInBothDateForms) {
    const Settings s = everythingSet();
    EXPECT_EQ(decoded(encoded(s)), s);
    EXPECT_EQ(encoded(s)["spacingBaselineSession"], 789000000.0);

    const auto iso = encoded(s, DateForm::iso8601);
    EXPECT_EQ(iso["spacingBaselineSession"], "2026-01-01T22:40:00Z");
    EXPECT_EQ(decoded(iso, DateForm::iso8601), s);
}

TEST(Settings, ReaderIsStrictAboutRequiredKeysTypesAndThemes) {
    const auto base = encoded(Settings{});
    const auto with = [&base](const char* key, rt::json::Value value) {
        auto json = base;
        json[key] = std::move(value);
        return json;
    };
    auto withoutVersion = base;
    withoutVersion.erase("version");

    EXPECT_THROW(decoded(withoutVersion), rt::json::DecodeError);
    EXPECT_THROW(decoded(with("windowTheme", "System")), rt::json::DecodeError);
    EXPECT_THROW(decoded(with("revealOnHover", nullptr)), rt::json::DecodeError);
    EXPECT_THROW(decoded(with("liveLayout", 1)), rt::json::DecodeError);
    EXPECT_THROW(decoded(with("iconSpacing", 8.5)), rt::json::DecodeError);
    EXPECT_EQ(decoded(with("iconSpacing", nullptr)).iconSpacing, std::nullopt);
    EXPECT_EQ(decoded(with("iconSpacing", 8.0)).iconSpacing, 8);

    auto fractional = encoded(everythingSet(), DateForm::iso8601);
    fractional["spacingBaselineSession"] = "2026-01-01T22:40:00.5Z";
    EXPECT_THROW(decoded(fractional, DateForm::iso8601), rt::json::DecodeError);
}

TEST(Settings, NumbersThatJsonCannotHoldAreWrittenAsZero) {
    Settings s;
    s.autoRehideSeconds = std::nan("");
    s.appearance.tintOpacity = INFINITY;
    s.appearance.cornerRadius = -INFINITY;
    s.spacingBaselineSession = rt::Date{NAN};
    const auto json = encoded(s);
    EXPECT_EQ(json["autoRehideSeconds"], 0.0);
    EXPECT_EQ(json["appearance"]["tintOpacity"], 0.0);
    EXPECT_EQ(json["appearance"]["cornerRadius"], 0.0);
    EXPECT_EQ(json["spacingBaselineSession"], 0.0);
    EXPECT_NO_THROW(rt::json::write(json));
}

TEST(Settings, AliasesAreReplacedAppendedAndRemovedByKey) {
    Settings s;
    s.setAlias("One", "a");
    s.setAlias("Two", "b");
    s.setAlias("  Spaced\u00a0", "c");
    EXPECT_EQ(s.alias("c"), "  Spaced\u00a0");  // stored as given

    s.setAlias("Uno", "a");  // moves to the end
    EXPECT_EQ(s.itemAliases, (std::vector<ItemAlias>{{"b", "Two"}, {"c", "  Spaced\u00a0"}, {"a", "Uno"}}));

    s.setAlias(" \t\u2003", "b");  // blank of every kind of space
    s.setAlias(std::nullopt, "c");
    EXPECT_EQ(s.itemAliases, (std::vector<ItemAlias>{{"a", "Uno"}}));

    s.setAlias("\n", "d");  // a line break is not blank
    EXPECT_EQ(s.alias("d"), "\n");
    EXPECT_EQ(s.alias("A"), std::nullopt);  // keys match exactly
}

TEST(Settings, ItemHotkeysAreReplacedAppendedAndRemovedByKey) {
    Settings s;
    const KeyShortcut k1{1, KeyShortcut::command}, k2{2, KeyShortcut::option};
    s.setItemHotkey(k1, "a");
    s.setItemHotkey(k2, "b");
    s.setItemHotkey(k2, "a");
    EXPECT_EQ(s.itemHotkeys, (std::vector<ItemHotkey>{{"b", k2}, {"a", k2}}));
    s.setItemHotkey(std::nullopt, "b");
    EXPECT_EQ(s.itemHotkeys, (std::vector<ItemHotkey>{{"a", k2}}));
    EXPECT_EQ(s.itemHotkey("a"), k2);
    EXPECT_EQ(s.itemHotkey("b"), std::nullopt);
}

TEST(Settings, InstallFollowsDownloadUnlessSetAndIconClickDependsOnBothFlags) {
    Settings s;
    s.downloadUpdatesAutomatically = true;
    EXPECT_TRUE(s.installsUpdatesAutomatically());
    s.installUpdatesAutomatically = false;
    EXPECT_FALSE(s.installsUpdatesAutomatically());

    using IconClick::Action;
    EXPECT_EQ(IconClick::action(false, true), Action::menu);
    EXPECT_EQ(IconClick::action(true, true), Action::reveal);
    EXPECT_EQ(IconClick::action(false, false), Action::reveal);
    EXPECT_EQ(IconClick::action(true, false), Action::menu);
}

}  // namespace
