#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;
using testsupport::SignalCounter;

class AppModelStart : public testsupport::ModelFixture {};

TEST_F(AppModelStart, FirstStartAppliesTheEmptyLayoutThenStartsAndRewritesLayoutFile) {
    start();
    EXPECT_EQ(model().settings(), Settings{});
    EXPECT_EQ(model().layoutOrder(), SectionLayout{});
    ASSERT_EQ(engine->applied.size(), 1u);
    EXPECT_EQ(engine->applied[0], SectionLayout{});
    auto apply = std::ranges::find(engine->calls, "apply");
    auto started = std::ranges::find(engine->calls, "start");
    EXPECT_LT(apply, started);

    // The engine's settings, the gestures and the window theme follow the loaded settings.
    EXPECT_EQ(engine->autoRehideSeconds(), 10.0);
    EXPECT_TRUE(engine->reorderEnabled());
    EXPECT_TRUE(engine->iconVisible());
    EXPECT_FALSE(engine->tuckingSuspended());
    ASSERT_EQ(gestures->updates.size(), 1u);
    EXPECT_EQ(gestures->updates[0], std::make_pair(false, false));
    EXPECT_EQ(appearance->appearanceName(), std::nullopt);

    EXPECT_FALSE(std::filesystem::exists(dataFile("layout.json")));
    loop.advance(rt::seconds(0.4));
    EXPECT_EQ(rt::json::parse(readDataFile("layout.json")), rt::json::parse("[]"));
    EXPECT_TRUE(overlay->applied.empty());
    loop.advance(rt::seconds(0.35));
    ASSERT_EQ(overlay->applied.size(), 1u);
    EXPECT_EQ(overlay->applied[0], Appearance{});
}

TEST_F(AppModelStart, StoredSettingsAndLayoutReachTheEngine) {
    writeDataFile("settings.json", R"({"autoRehideSeconds": 3, "liveLayout": false, "windowTheme": "dark"})");
    writeDataFile("layout.json", R"([{"section": "hidden", "ids": [{"bundleID": "com.example.a", "ordinal": 0}]}])");
    start();
    EXPECT_EQ(engine->autoRehideSeconds(), 3.0);
    EXPECT_FALSE(engine->reorderEnabled());
    EXPECT_EQ(appearance->appearanceName(), platform::ApplicationAppearance::darkAqua);
    ASSERT_EQ(engine->applied.size(), 1u);
    EXPECT_EQ(engine->applied[0].ids(Section::hidden).size(), 1u);
    EXPECT_EQ(model().layoutOrder(), engine->applied[0]);
}

TEST_F(AppModelStart, SetAsideSettingsCountAsOnboardedWhenAnotherStoreLoaded) {
    writeDataFile("settings.json", "{ not json");
    writeDataFile("profiles.json", "{}");
    writeDataFile("layout.json", "[]");
    start();
    EXPECT_EQ(model().recoveredFiles().size(), 1u);
    EXPECT_TRUE(model().settings().onboardingCompleted);
    loop.advance(rt::seconds(0.4));
    EXPECT_EQ(rt::json::parse(readDataFile("settings.json"))["onboardingCompleted"], true);
}

TEST_F(AppModelStart, SetAsideSettingsOnAFirstStartAreNotOnboarded) {
    writeDataFile("settings.json", "{ not json");
    start();
    EXPECT_EQ(model().recoveredFiles().size(), 1u);
    EXPECT_FALSE(model().settings().onboardingCompleted);
    loop.advance(rt::seconds(1));
    EXPECT_FALSE(std::filesystem::exists(dataFile("settings.json")));
}

TEST_F(AppModelStart, ItemsPublishedEarlyShowAtOnceAndEveryListNotifies) {
    auto item = barItem("com.example.a", Section::hidden);
    engine->publish({item});
    SignalCounter itemsChanged(model(), &AppModel::itemsChanged);
    start();
    ASSERT_EQ(model().items().size(), 1u);
    engine->publish({item});
    loop.runUntilIdle();
    EXPECT_EQ(itemsChanged.count, 2);
}

TEST_F(AppModelStart, HidingBlockedFollowsTheEngineAndNotifiesOnlyOnChange) {
    start();
    SignalCounter changed(model(), &AppModel::hidingBlockedChanged);
    engine->setHidingBlocked(HidingBlockedReason::iconMisseated());
    engine->setHidingBlocked(HidingBlockedReason::iconMisseated());
    EXPECT_EQ(model().hidingBlocked(), HidingBlockedReason::iconMisseated());
    EXPECT_EQ(changed.count, 1);
    engine->publish({});
    loop.runUntilIdle();
    EXPECT_EQ(changed.count, 1);
}

TEST_F(AppModelStart, StatusHeaderShowsTheRevealShortcut) {
    start();
    EXPECT_EQ(model().menuStatus().hotkey, "\u2325\u2318S");
    model().setRevealShortcut(KeyShortcut{1, KeyShortcut::control | KeyShortcut::shift});
    EXPECT_EQ(model().menuStatus().hotkey, "\u2303\u21e7S");
}

}  // namespace
}  // namespace zorvel
