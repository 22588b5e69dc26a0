#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class AppModelShortcuts : public testsupport::ModelFixture {};

constexpr std::uint64_t optionCommand = KeyShortcut::option | KeyShortcut::command;

TEST_F(AppModelShortcuts, DefaultsAreInUseAndRefuseEachOther) {
    start();
    auto inUse = model().shortcutsInUse();
    ASSERT_EQ(inUse.size(), 2u);
    EXPECT_EQ(inUse[0], (AppModel::ShortcutInUse{"reveal", {1, optionCommand}, "the reveal shortcut"}));
    EXPECT_EQ(inUse[1], (AppModel::ShortcutInUse{"search", {3, optionCommand}, "the search shortcut"}));
    EXPECT_EQ(model().shortcutRefusal({1, optionCommand}, "search"),
              "Zorvel already uses these keys for the reveal shortcut. Pick a different shortcut.");
    EXPECT_EQ(model().shortcutRefusal({1, optionCommand}, "reveal"), std::nullopt);  // its own keys
}

TEST_F(AppModelShortcuts, OnlyTheFourModifierBitsDecideAClash) {
    start();
    constexpr std::uint64_t capsLock = 0x10000, function = 0x800000;
    EXPECT_TRUE(model().shortcutOwner({1, optionCommand | capsLock}, "search"));
    EXPECT_TRUE(model().shortcutOwner({1, optionCommand | function}, "search"));
    EXPECT_FALSE(model().shortcutOwner({1, optionCommand | KeyShortcut::shift}, "search"));
}

TEST_F(AppModelShortcuts, ItemHotkeysAreNamedAfterTheirItemOrAGenericOne) {
    auto weather = barItem("com.example.weather", Section::hidden);
    weather.id.title = "Weather";
    engine->publish({weather});
    int changes = 0;
    model().onShortcutsChanged = [&] { ++changes; };
    start();
    model().setItemHotkey(KeyShortcut{13, KeyShortcut::control}, weather);
    model().setItemHotkey(KeyShortcut{14, KeyShortcut::control}, barItem("com.gone", Section::shown));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(model().itemHotkey(weather), (KeyShortcut{13, KeyShortcut::control}));
    auto inUse = model().shortcutsInUse();
    ASSERT_EQ(inUse.size(), 4u);
    EXPECT_EQ(inUse[2].role, "item:" + weather.id.stableKey());
    EXPECT_EQ(inUse[2].name, "the hotkey for Weather");
    EXPECT_EQ(inUse[3].name, "the hotkey for a menu bar item");
}

TEST_F(AppModelShortcuts, SettingTheRevealShortcutBackToDefaultReRegisters) {
    int changes = 0;
    model().onShortcutsChanged = [&] { ++changes; };
    start();
    model().setRevealShortcut(KeyShortcut{2, KeyShortcut::command});
    EXPECT_EQ(model().revealShortcutDisplay(), "\u2318D");
    model().setRevealShortcut(std::nullopt);
    EXPECT_EQ(model().revealShortcutDisplay(), "\u2325\u2318S");
    EXPECT_EQ(model().shortcutsInUse()[0].shortcut, AppModel::defaultRevealShortcut);
    EXPECT_EQ(changes, 2);
}

TEST_F(AppModelShortcuts, ProblemsAreReportedPerRole) {
    start();
    model().setShortcutProblems({"search"});
    EXPECT_EQ(model().shortcutProblem("search"), AppModel::shortcutTakenByAnotherApp);
    EXPECT_EQ(model().shortcutProblem("reveal"), std::nullopt);
}

}  // namespace
}  // namespace zorvel
