// The update side of the application delegate, over a scripted updater on the virtual clock.
#include "UpdateFixture.hpp"

namespace updatetest {
namespace {

using Availability = UpdateAvailability;

class UpdateControllerTest : public UpdateFixture {};

updater::FeedItem item(std::string version, std::optional<std::string> minimum = std::nullopt,
                       std::optional<std::string> maximum = std::nullopt) {
    updater::FeedItem made;
    made.version = std::move(version);
    made.shortVersion = "v-" + made.version;
    made.minimumSystemVersion = std::move(minimum);
    made.maximumSystemVersion = std::move(maximum);
    return made;
}

TEST_F(UpdateControllerTest, TheDownloadRuleFollowsTheChecksAndTheSettings) {
    struct Row {
        const char* name;
        bool checks;
        bool downloads;
        std::optional<bool> installs;
        bool downloadsOnUpdater, installsEffective;
    };
    const Row rows[] = {
        {"checks off", false, true, true, false, false},
        {"downloads, installs unset", true, true, std::nullopt, true, true},
        {"downloads, installs off", true, true, false, true, false},
        {"no downloads, installs on", true, false, true, false, false},
    };
    for (const auto& row : rows) {
        updater = std::make_shared<ScriptedUpdater>();
        updater->automaticChecks = row.checks;
        storedSettings.downloadUpdatesAutomatically = row.downloads;
        storedSettings.installUpdatesAutomatically = row.installs;
        auto shared = std::make_shared<UpdateController>(services());
        ASSERT_TRUE(shared->makeUpdater()) << row.name;
        EXPECT_EQ(updater->automaticDownloads, row.downloadsOnUpdater) << row.name;
        EXPECT_EQ(shared->updateDriver().installsAutomatically(), row.installsEffective) << row.name;
        EXPECT_EQ(shared->willInstallOnQuit(item("110"), [] {}), row.downloadsOnUpdater) << row.name;
    }
}

TEST_F(UpdateControllerTest, SwitchingAutomaticChecksOffStopsDownloadsAndOnRestoresThem) {
    model->settingsValue.downloadUpdatesAutomatically = true;
    storedSettings = model->settingsValue;
    launch();
    EXPECT_EQ(model->checks, true);
    EXPECT_EQ(updater->automaticDownloads, true);
    model->setAutomaticUpdateChecks(false);
    EXPECT_FALSE(updater->automaticChecks);
    EXPECT_EQ(updater->automaticDownloads, false);
    model->setAutomaticUpdateChecks(true);
    EXPECT_EQ(updater->automaticDownloads, true);

    model->settingsValue.downloadUpdatesAutomatically = false;
    model->downloadsChanged(false);
    EXPECT_EQ(updater->automaticDownloads, false);
}

TEST_F(UpdateControllerTest, TheBestUpdateIsTheNewestThatFitsThisSystem) {
    struct Row {
        const char* name;
        std::vector<updater::FeedItem> items;
        std::optional<std::string> current;  // CFBundleVersion; none when the bundle has none
        std::optional<std::string> best;
    };
    const Row rows[] = {
        {"newest", {item("101"), item("120"), item("110")}, "100", "120"},
        {"nothing newer", {item("90"), item("100")}, "100", std::nullopt},
        {"needs a newer system", {item("130", "16.0"), item("120", "15.0")}, "100", "120"},
        {"too new a system", {item("130", std::nullopt, "15.2"), item("120")}, "100", "120"},
        {"equal newest, the earlier", {item("120"), item("120")}, "100", "120"},
        {"no build version", {item("0"), item("0.1")}, std::nullopt, "0.1"},
        {"an item without a version", {item("")}, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        if (row.current) {
            bundle->info["CFBundleVersion"] = *row.current;
        } else {
            bundle->info.erase("CFBundleVersion");
        }
        updater::Feed feed{"Zorvel", row.items};
        if (row.name == std::string("equal newest, the earlier")) feed.items[1].title = "second";
        auto best = controller()->bestValidUpdate(feed);
        ASSERT_EQ(best.has_value(), row.best.has_value()) << row.name;
        if (best) {
            EXPECT_EQ(best->version, *row.best) << row.name;
            EXPECT_EQ(best->title, "") << row.name;
        }
    }
}

TEST_F(UpdateControllerTest, EachCycleLeavesTheStatusItsOutcomeSays) {
    using updater::CheckKind;
    using updater::UpdateError;
    auto failure = [](int code) { return std::optional(UpdateError{UpdateError::domain, code, "x"}); };
    struct Row {
        const char* name;
        std::function<void(UpdateController&)> callbacks;
        Availability availability;
        bool failed;
    };
    const Row rows[] = {
        {"found", [](auto& c) { c.validUpdateFound(item("120")); }, Availability::available("v-120"), false},
        {"not found", [](auto& c) { c.noValidUpdateFound({}); }, Availability::upToDate(), false},
        {"feed not loaded",
         [&](auto& c) { c.cycleFinished(CheckKind::quiet, failure(UpdateError::feedUnreachable)); },
         Availability::unknown(), true},
        {"feed not read",
         [&](auto& c) { c.cycleFinished(CheckKind::quiet, failure(UpdateError::feedUnreadable)); },
         Availability::unknown(), true},
        {"feed not secure",
         [&](auto& c) { c.cycleFinished(CheckKind::quiet, failure(UpdateError::insecureFeed)); },
         Availability::unknown(), true},
        {"another error keeps the earlier finding",
         [&](auto& c) {
             c.validUpdateFound(item("120"));
             c.cycleFinished(CheckKind::quiet, failure(UpdateError::downloadFailed));
         },
         Availability::available("v-120"), false},
        {"a later success clears the failure",
         [&](auto& c) {
             c.cycleFinished(CheckKind::quiet, failure(UpdateError::feedUnreachable));
             c.noValidUpdateFound({});
         },
         Availability::upToDate(), false},
    };
    for (const auto& row : rows) {
        auto made = std::make_shared<UpdateController>(services());
        auto rowModel = std::make_shared<shelltest::FakeUpdateModel>();
        made->connect({.model = [rowModel] { return rowModel; }, .showSettings = {}, .paneForUpdate = {}});
        made->makeUpdater();
        made->startUpdates();
        made->checkForUpdatesQuietly();
        EXPECT_TRUE(rowModel->status().checking) << row.name;
        row.callbacks(*made);
        EXPECT_TRUE(rowModel->status().checking) << row.name << ": the change waits for the main loop";
        made->cycleFinished(CheckKind::quiet, std::nullopt);
        loop.runUntilIdle();
        EXPECT_EQ(rowModel->status().availability, row.availability) << row.name;
        EXPECT_EQ(rowModel->status().failed, row.failed) << row.name;
        EXPECT_FALSE(rowModel->status().checking) << row.name;
    }
}

TEST_F(UpdateControllerTest, ALaunchFromApplicationsChecksQuietlyThreeSecondsLater) {
    updater->lastCheck = rt::Date{1000};
    launch();
    EXPECT_EQ(model->status(), (UpdateStatus{Availability::unknown(), false, false, rt::Date{1000}, true}));
    ASSERT_TRUE(model->checkNow && model->install && model->checksChanged && model->downloadsChanged);
    loop.advance(rt::seconds(2.9));
    EXPECT_EQ(updater->calls, std::vector<std::string>{"start"});
    loop.advance(rt::seconds(0.1));
    EXPECT_EQ(updater->calls, (std::vector<std::string>{"start", "quiet check"}));
    EXPECT_TRUE(model->status().checking);
}

TEST_F(UpdateControllerTest, NoUpdaterOrNoFeedMeansNoChecks) {
    struct Row {
        const char* name;
        std::function<void(UpdateFixture&)> arrange;
        bool hooks;
        bool canUpdate = false;
    };
    const Row rows[] = {
        {"from Downloads", [](auto& f) { f.bundle->path = "/Downloads/Zorvel.app"; }, false},
        {"from the home's Applications", [](auto& f) { f.bundle->path = "/Users/me/Applications/Zorvel.app"; }, false},
        {"the updater does not start",
         [](auto& f) { f.updater->startError = updater::UpdateError{updater::UpdateError::domain, 1004, "no key"}; },
         false},
        {"no feed", [](auto& f) { f.bundle->info.erase(updater::InfoKeys::feedURL); }, true},
        {"automatic checks off", [](auto& f) { f.updater->automaticChecks = false; }, true, true},
    };
    for (const auto& row : rows) {
        UpdateFixture& fixture = *this;
        fixture.bundle = std::make_shared<Bundle>();
        updater = std::make_shared<ScriptedUpdater>();
        model = std::make_shared<shelltest::FakeUpdateModel>();
        row.arrange(fixture);
        auto made = std::make_shared<UpdateController>(services());
        made->connect({.model = [this] { return model; }, .showSettings = {}, .paneForUpdate = {}});
        if (bundle->path.string().starts_with("/Applications/")) made->makeUpdater();
        made->startUpdates();
        loop.advance(rt::seconds(10));
        EXPECT_EQ(std::ranges::count(updater->calls, "quiet check"), 0) << row.name;
        EXPECT_EQ(static_cast<bool>(model->checkNow), row.hooks) << row.name;
        if (row.hooks) {
            // The About pane's check still works while automatic checks are off.
            EXPECT_EQ(model->status().canUpdate, row.canUpdate) << row.name;
            model->checkNow();
            EXPECT_EQ(std::ranges::count(updater->calls, "quiet check"), row.canUpdate ? 1 : 0) << row.name;
        } else {
            EXPECT_EQ(model->status(), UpdateStatus()) << row.name;
        }
    }
    auto lines = log->lines();
    EXPECT_EQ(std::ranges::count(lines, "Zorvel: the updater did not start (no key)"), 1);
}

TEST_F(UpdateControllerTest, AQuitWithDownloadsOnlyIsHeldAndWithInstallsWaitsForIdle) {
    storedSettings.downloadUpdatesAutomatically = true;
    storedSettings.installUpdatesAutomatically = false;
    launch();
    bool installed = false;
    EXPECT_TRUE(controller()->willInstallOnQuit(item("120"), [&] { installed = true; }));
    EXPECT_FALSE(installed);
    EXPECT_EQ(eventKinds(), std::vector<std::string>{"update-held v-120"});

    model->settingsValue.downloadUpdatesAutomatically = true;
    model->settingsValue.installUpdatesAutomatically = true;
    controller()->applyUpdateDownloads();
    auto settings = std::make_shared<AppWindow>();
    application->addWindow(settings);  // the person is in Settings: the install waits
    EXPECT_TRUE(controller()->willInstallOnQuit(item("120"), [&] { installed = true; }));
    EXPECT_FALSE(installed);
    model->install();  // the person's install action runs it at once
    EXPECT_TRUE(installed);
    EXPECT_EQ(eventKinds(), (std::vector<std::string>{"update-held v-120", "update-auto-install-waiting v-120",
                                                      "update-auto-install-pressed v-120"}));
    EXPECT_FALSE(autoInstall->isPending());
}

TEST_F(UpdateControllerTest, TheInstallActionChecksOrBringsTheRunningUpdateForward) {
    launch();
    model->install();
    EXPECT_EQ(updater->calls.back(), "check");

    updater->canCheck = false;
    model->install();  // no window yet: nothing
    EXPECT_EQ(window->shows, 0);
    controller()->updateDriver().checkStartedByPerson([] {});
    model->install();
    EXPECT_EQ(window->shows, 2);
    EXPECT_EQ(log->lines().back(), "Zorvel update window: checking");
}

TEST_F(UpdateControllerTest, TheSettingsPaneOpenAtTheRelaunchComesBackASecondAfterTheNextLaunch) {
    launch();
    ASSERT_FALSE(controller()->restoreSettingsAfterUpdate());
    settingsPane = "spacing";
    resume->pane = "spacing";
    controller()->willRelaunch();
    ASSERT_TRUE(std::filesystem::exists(home / "data" / SettingsUpdateResume::fileName));

    // The relaunched copy.
    resume = newResume();
    auto next = std::make_shared<UpdateController>(services());
    next->connect({.model = [this] { return model; }, .showSettings = [this] { ++settingsShown; }, .paneForUpdate = {}});
    loop.advance(rt::seconds(30));
    EXPECT_TRUE(next->restoreSettingsAfterUpdate());
    EXPECT_FALSE(std::filesystem::exists(home / "data" / SettingsUpdateResume::fileName));
    loop.advance(rt::seconds(0.9));
    EXPECT_EQ(settingsShown, 0);
    loop.advance(rt::seconds(0.1));
    EXPECT_EQ(settingsShown, 1);
    EXPECT_EQ(model->pane, "spacing");

    // Settings closed at the relaunch: an old record goes and nothing opens.
    settingsPane.reset();
    controller()->willRelaunch();
    EXPECT_FALSE(std::filesystem::exists(home / "data" / SettingsUpdateResume::fileName));
}

}  // namespace
}  // namespace updatetest
