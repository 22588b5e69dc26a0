#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

class AppModelSettings : public testsupport::ModelFixture {
protected:
    rt::json::Value savedSettings() {
        loop.advance(rt::seconds(0.4));
        return rt::json::parse(readDataFile("settings.json"));
    }
};

TEST_F(AppModelSettings, SettersSaveAndNotifyEvenWithoutAChange) {
    start();
    testsupport::SignalCounter changed(model(), &AppModel::settingsChanged);
    model().setAutoRehide(-3.5);  // stored and pushed unchanged
    model().setHideZorvelIcon(true);
    model().setPixelPerfectIcons(true);
    model().setIconClickOpensMenu(true);  // the value it had
    EXPECT_EQ(changed.count, 4);
    EXPECT_EQ(engine->autoRehideSeconds(), -3.5);
    EXPECT_FALSE(engine->iconVisible());
    EXPECT_TRUE(engine->captureEnabled());
    loop.runUntilIdle();
    EXPECT_EQ(engine->calls.back(), "refresh");
    auto saved = savedSettings();
    EXPECT_EQ(saved["autoRehideSeconds"], -3.5);
    EXPECT_EQ(saved["hideZorvelIcon"], true);
}

TEST_F(AppModelSettings, DockThemeAndOnboardingSetters) {
    std::vector<bool> dock;
    model().onDockPresenceChanged = [&](bool show) { dock.push_back(show); };
    int replays = 0;
    model().onReplayOnboarding = [&] { ++replays; };
    start();
    model().setShowInDockAndSwitcher(false);
    model().setWindowTheme(WindowTheme::light);
    model().completeOnboarding();
    model().declineMoveToApplications();
    model().replayOnboarding();
    EXPECT_EQ(dock, std::vector<bool>{false});
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(appearance->appearanceName(), platform::ApplicationAppearance::aqua);
    model().setWindowTheme(WindowTheme::system);
    EXPECT_EQ(appearance->appearanceName(), std::nullopt);
    auto saved = savedSettings();
    EXPECT_EQ(saved["onboardingCompleted"], true);
    EXPECT_EQ(saved["moveToApplicationsDeclined"], true);
    EXPECT_EQ(saved["showInDockAndSwitcher"], false);
}

TEST_F(AppModelSettings, UpdateSettersCallBackOnlyOnARealChangeOfTheEffectiveValue) {
    writeDataFile("settings.json", R"({"downloadUpdatesAutomatically": true})");
    std::vector<bool> calls;
    model().onDownloadUpdatesAutomaticallyChanged = [&](bool on) { calls.push_back(on); };
    start();
    testsupport::SignalCounter changed(model(), &AppModel::settingsChanged);

    model().setDownloadUpdatesAutomatically(true);
    model().setInstallUpdatesAutomatically(true);  // the effective value already
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(model().settings().installUpdatesAutomatically, std::nullopt);

    model().setInstallUpdatesAutomatically(false);
    EXPECT_EQ(model().settings().installUpdatesAutomatically, false);
    model().setDownloadUpdatesAutomatically(false);
    EXPECT_EQ(calls, (std::vector<bool>{false, false}));
    EXPECT_EQ(savedSettings()["installUpdatesAutomatically"], false);
}

TEST_F(AppModelSettings, AutomaticChecksCallBackOnlyBetweenTwoPresentValues) {
    std::vector<bool> calls;
    model().onAutomaticUpdateChecksChanged = [&](bool on) { calls.push_back(on); };
    testsupport::SignalCounter changed(model(), &AppModel::automaticUpdateChecksChanged);
    model().setAutomaticUpdateChecks(true);
    model().setAutomaticUpdateChecks(true);
    model().setAutomaticUpdateChecks(false);
    model().setAutomaticUpdateChecks(std::nullopt);
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(changed.count, 3);
}

TEST_F(AppModelSettings, GuidesAreMarkedOnce) {
    start();
    model().markGuideSeen("arrange");
    loop.advance(rt::seconds(1));
    testsupport::SignalCounter changed(model(), &AppModel::settingsChanged);
    std::filesystem::remove(dataFile("settings.json"));
    model().markGuideSeen("arrange");
    loop.advance(rt::seconds(1));
    EXPECT_EQ(changed.count, 0);
    EXPECT_FALSE(std::filesystem::exists(dataFile("settings.json")));
    EXPECT_EQ(model().settings().seenPaneGuides, std::vector<std::string>{"arrange"});
    EXPECT_TRUE(model().hasSeenGuide("arrange"));
    EXPECT_FALSE(model().hasSeenGuide("Arrange"));
}

TEST_F(AppModelSettings, AFailedLoginItemChangeKeepsTheSettingAndExplains) {
    start();
    loginItems->setFailure(platform::LoginItemService::Error("Operation not permitted", "SMAppServiceErrorDomain 1"));
    model().setLaunchAtLogin(true);
    EXPECT_FALSE(model().settings().launchAtLogin);
    EXPECT_EQ(model().launchAtLoginError(),
              "macOS didn't add Zorvel to your login items: Operation not permitted");
    auto failures = events("login-item-failed");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["on"], true);
    EXPECT_EQ(failures[0]["error"], "SMAppServiceErrorDomain 1");

    loginItems->setFailure(std::nullopt);
    model().setLaunchAtLogin(true);
    EXPECT_EQ(model().launchAtLoginError(), std::nullopt);
    EXPECT_TRUE(model().settings().launchAtLogin);
    EXPECT_TRUE(model().launchAtLogin());
}

TEST_F(AppModelSettings, LoginItemIsCarriedOverOnceEvenWhenItFails) {
    writeDataFile("settings.json", R"({"launchAtLogin": true})");
    loginItems->setFailure(platform::LoginItemService::Error("no", "no"));
    start();
    EXPECT_EQ(loginItems->requests(), std::vector<std::string>{"register"});
    EXPECT_EQ(model().launchAtLoginError(), std::nullopt);
    EXPECT_TRUE(userDefaults->boolValue("carriedOverLoginItem"));
    EXPECT_TRUE(events("login-item-failed").empty());
}

TEST_F(AppModelSettings, OpenSettingsWindowKeepsReorderingOffWhateverLiveLayoutSays) {
    start();
    model().setSettingsOpen(true);
    model().setLiveLayout(true);
    EXPECT_FALSE(engine->reorderEnabled());
}

TEST_F(AppModelSettings, GuideContextNamesTheShortcutsInEffect) {
    start();
    EXPECT_EQ(model().guideContext(), (AppModel::GuideContext{true, "\u2325\u2318S", "\u2325\u2318F", true}));
}

}  // namespace
}  // namespace zorvel
