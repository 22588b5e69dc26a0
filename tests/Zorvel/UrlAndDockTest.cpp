#include <gtest/gtest.h>

#include "ShellFixture.hpp"
#include "Support/RecordingWindow.hpp"

namespace {

using namespace shelltest;

TEST(UrlScheme, OpensTheSettingsPaneTheUrlNames) {
    struct Case {
        std::vector<std::string> urls;
        std::vector<std::optional<std::string>> panes;
    } cases[] = {
        {{"zorvel://settings/general"}, {"general"}},
        {{"ZORVEL://SETTINGS/STYLE"}, {"appearance"}},
        {{"zorvel-dev://settings/menu-bar-layout/more"}, {"arrange"}},
        {{"zorvel://settings/Triggers"}, {"triggers"}},
        {{"zorvel://settings"}, {std::nullopt}},
        {{"zorvel://settings/"}, {std::nullopt}},
        {{"zorvel://settings/about", "zorvel://settings/layout"}, {"about", "arrange"}},
        {{"zorvel://help/general", "https://settings/general", "settings/general"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.urls.front());
        Shell shell;
        shell.model->pane = "stale";
        shell.launched()->openUrls(c.urls);
        EXPECT_EQ(shell.windows.panesAtSettingsShow, c.panes);
    }
}

using FakeWindow = testsupport::RecordingWindow;

TEST(DockPresence, SwitchingKeepsVisibleWindowsInFrontNowAndAQuarterSecondLater) {
    rt::VirtualLoop loop;
    auto app = std::make_shared<sim::ThisApplication>(platform::ActivationPolicy::regular);
    std::vector<std::string> log;
    auto settings = std::make_shared<FakeWindow>("Settings", log);
    auto prompt = std::make_shared<FakeWindow>("Move", log);
    auto closed = std::make_shared<FakeWindow>("Closed", log, false);
    app->addWindow(settings);
    app->addWindow(closed);
    app->addWindow(prompt);
    app->hide();
    DockPresence presence(app, loop);
    presence.setHasMenuTarget(true);

    presence.apply(false);
    EXPECT_EQ(app->activationPolicy(), platform::ActivationPolicy::accessory);
    EXPECT_FALSE(app->mainMenu());
    EXPECT_FALSE(app->isHidden());
    EXPECT_EQ(log, (std::vector<std::string>{"front Settings", "front Move", "key Move"}));
    EXPECT_EQ(app->activations(), 1);
    loop.advance(rt::seconds(0.25));
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log[4], "front Move");
    EXPECT_EQ(app->activations(), 1) << "the later restore does not activate";

    log.clear();
    presence.apply(false);
    loop.advance(rt::seconds(1));
    EXPECT_TRUE(log.empty()) << "a switch that does not change the policy restores nothing";
}

TEST(DockPresence, ARefusedActivationStillLeavesTheWindowsInFrontAndIsNotAskedAgain) {
    rt::VirtualLoop loop;
    auto app = std::make_shared<sim::ThisApplication>(platform::ActivationPolicy::regular);
    app->setRefusesActivation(true);
    std::vector<std::string> log;
    auto settings = std::make_shared<FakeWindow>("Settings", log);
    app->addWindow(settings);
    DockPresence presence(app, loop);

    presence.apply(false);
    loop.advance(rt::seconds(0.25));
    EXPECT_FALSE(app->isActive());
    EXPECT_EQ(app->activations(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"front Settings", "key Settings", "front Settings"}));
}

TEST(DockPresence, BuildsTheMainMenuOnceThereIsATargetAndDropsItForTheAgent) {
    rt::VirtualLoop loop;
    auto app = std::make_shared<sim::ThisApplication>(platform::ActivationPolicy::accessory);
    DockPresence presence(app, loop);
    presence.apply(true);
    EXPECT_EQ(app->activationPolicy(), platform::ActivationPolicy::regular);
    EXPECT_FALSE(app->mainMenu()) << "no target yet: regular, without a main menu";

    presence.setHasMenuTarget(true);
    presence.apply(true);
    ASSERT_TRUE(app->mainMenu());
    std::vector<std::string> menus;
    for (const auto& item : app->mainMenu()->items) menus.push_back(item->submenu->title);
    EXPECT_EQ(menus, (std::vector<std::string>{"Zorvel", "Menu Bar", "Edit", "Window", "Help"}));
    const auto& appMenu = *app->mainMenu()->items[0]->submenu;
    EXPECT_EQ(appMenu.items[2]->title, "Settings…");
    EXPECT_TRUE(appMenu.items[2]->toTarget);
    EXPECT_EQ(appMenu.items[7]->keyEquivalentModifierMask, 0x180000u);
    EXPECT_FALSE(appMenu.items[10]->toTarget) << "Quit goes to the responder chain";

    presence.apply(false);
    EXPECT_FALSE(app->mainMenu());
}

TEST(DockPresence, TheModelsSettingChangeSwitchesThePolicy) {
    Shell shell;
    shell.launched();
    shell.model->dockPresenceChanged(false);
    EXPECT_EQ(shell.application->activationPolicy(), platform::ActivationPolicy::accessory);
}

}  // namespace
