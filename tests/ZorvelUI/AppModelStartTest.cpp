#include <sys/wait.h>
#include <unistd.h>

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

// The id of a process that has ended: a child that exits at once, reaped.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(AppModelStart, TemporariesOfSavesCutShortByAKillAreRemovedAndOthersStay) {
    const auto ended = std::to_string(endedProcess());
    const auto running = std::to_string(::getppid());
    const std::vector<std::filesystem::path> stale{dataFile(".layout.json.tmp-" + ended + "-0"),
                                                   dataFolder() / "backups" / (".layout-1.json.tmp-" + ended + "-12")};
    const std::vector<std::filesystem::path> kept{
        dataFile(".settings.json.tmp-" + running + "-3"),  // a running process may still be writing it
        dataFile(".layout.json.tmp-" + ended),             // not a name our writer makes
        dataFile("layout.json.tmp-" + ended + "-0"),
        dataFile(".layout.json.tmp-" + ended + "-0x"),
    };
    for (const auto& files : {stale, kept})
        for (const auto& file : files) {
            std::filesystem::create_directories(file.parent_path());
            rt::files::writeAtomically(file, "{");
        }
    start();
    for (const auto& file : stale) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const auto& file : kept) EXPECT_TRUE(std::filesystem::exists(file)) << file;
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

// The icon cache is the real one over the data folder: what a running item showed, its dormant item shows,
// also after a restart.
TEST_F(AppModelStart, DormantItemsKeepTheIconAndNameTheirApplicationLastShowed) {
    start();
    auto live = barItem("com.example.Weather", Section::shown, 100);
    live.appName = "Weather";
    live.appIcon = platform::Image::filled(16, 16, 0x3366CCFF);
    engine->publish({live});
    loop.runUntilIdle();
    ASSERT_EQ(model().items().size(), 1u);
    EXPECT_EQ(model().items()[0].appIcon, live.appIcon);  // the very image: the item is left alone
    EXPECT_EQ(model().items()[0].appName, "Weather");

    auto dormant = barItem("com.example.Weather", Section::shown, 0, true);
    dormant.appName = "com.example.Weather";
    const auto pixelsOf = [](const platform::ImageRef& icon) {
        return icon ? IconCache::normalizedPNG(*icon) : std::nullopt;
    };
    engine->publish({dormant});
    loop.runUntilIdle();
    EXPECT_EQ(model().items()[0].appName, "Weather");
    EXPECT_EQ(pixelsOf(model().items()[0].appIcon), pixelsOf(live.appIcon));

    testsupport::SimulatedModel relaunched(loop, dataFolder().parent_path());
    relaunched.start();
    relaunched.engine->publish({dormant});
    loop.runUntilIdle();
    ASSERT_EQ(relaunched.model().items().size(), 1u);
    EXPECT_EQ(relaunched.model().items()[0].appName, "Weather");
    EXPECT_EQ(pixelsOf(relaunched.model().items()[0].appIcon), pixelsOf(live.appIcon));
}

TEST_F(AppModelStart, StatusHeaderShowsTheRevealShortcut) {
    start();
    EXPECT_EQ(model().menuStatus().hotkey, "\u2325\u2318S");
    model().setRevealShortcut(KeyShortcut{1, KeyShortcut::control | KeyShortcut::shift});
    EXPECT_EQ(model().menuStatus().hotkey, "\u2303\u21e7S");
}

}  // namespace
}  // namespace zorvel
