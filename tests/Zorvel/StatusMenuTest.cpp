#include <gtest/gtest.h>

#include "ShellFixture.hpp"

namespace {

using namespace shelltest;

std::vector<std::string> visibleTitles(const StatusMenu& status) {
    std::vector<std::string> titles;
    for (const auto& item : status.menu->items) {
        if (item->isHidden || item->isAlternate) continue;
        titles.push_back(item->isSeparator ? "---" : status.rows->title(*item));
    }
    return titles;
}

std::shared_ptr<platform::MenuItem> itemTitled(const StatusMenu& status, const std::string& title, bool alternate = false) {
    for (const auto& item : status.menu->items)
        if (!item->isHidden && item->isAlternate == alternate && status.rows->title(*item) == title) return item;
    return nullptr;
}

sim::ApplicationSpec otherManager() {
    sim::ApplicationSpec blueprint;
    blueprint.bundleIdentifier = "com.surteesstudios.Bartender-setapp";
    blueprint.name = "Bartender";
    return blueprint;
}

TEST(StatusMenu, ATrustedPlainBarShowsTheStandardRows) {
    Shell shell;
    auto menu = shell.launched()->buildMenu();
    EXPECT_EQ(visibleTitles(menu),
              (std::vector<std::string>{"", "---", "About Zorvel", "---", "Settings…", "Reveal Hidden Items",
                                        "Search Menu Bar Items…", "Sort My Bar", "---", "Welcome Tour…",
                                        "Report a Problem…", "Zorvel Website", "---", "Quit Zorvel"}))
        << "no Profile row without profiles, and the separator before the tour stays";
    EXPECT_FALSE(menu.header->isEnabled);
    EXPECT_GE(menu.width, 280);
    EXPECT_EQ(menu.headerCaps, (std::vector<std::string>{"⌥", "⌘", "S"}));
    auto about = itemTitled(menu, "About Zorvel");
    ASSERT_TRUE(about);
    EXPECT_EQ(*menu.rows->attributedTitle(*about)->row.trailing.textValue(), "v1.0");
}

TEST(StatusMenu, WarnsAboutMissingTrustFirstThenAboutAnotherManagerWithOneSeparator) {
    auto scenario = Shell::defaultScenario();
    scenario.faults.accessibilityUntrusted = true;
    scenario.applications.push_back(otherManager());
    Shell shell(scenario);
    shell.model->settingsValue.moveToApplicationsDeclined = true;
    shell.model->settingsValue.onboardingCompleted = true;
    auto delegate = shell.makeDelegate();
    delegate->applicationDidFinishLaunching();
    auto menu = delegate->buildMenu();
    auto titles = visibleTitles(menu);
    ASSERT_GE(titles.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(titles.begin(), titles.begin() + 6),
              (std::vector<std::string>{"", "---", "Turn On Zorvel in Accessibility…",
                                        "Bartender Is Running: Zorvel Has Paused Sorting…", "---", "About Zorvel"}));
    auto warning = menu.rows->attributedTitle(*itemTitled(menu, "Turn On Zorvel in Accessibility…"));
    EXPECT_TRUE(warning->boldTitle);
    EXPECT_EQ(warning->ink, "honeyInkNS");

    delegate->perform("openLayoutPane");
    EXPECT_EQ(shell.windows.panesAtSettingsShow.back(), "arrange");
}

TEST(StatusMenu, RevealRowsFollowTheEngineAndTheOptionAlternateRevealsEverything) {
    Shell shell;
    auto delegate = shell.launched();
    auto tucked = delegate->buildMenu();
    auto all = itemTitled(tucked, "Reveal All Items", true);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->keyEquivalentModifierMask, platform::eventFlags::alternate);
    EXPECT_EQ(*tucked.rows->attributedTitle(*all)->row.symbol, "eye");

    delegate->perform("toggleRevealAll");
    shell.loop.runUntilIdle();
    ASSERT_TRUE(shell.engine->isRevealed());
    auto revealed = delegate->buildMenu();
    auto hide = itemTitled(revealed, "Hide Items");
    auto hideAll = itemTitled(revealed, "Hide Items", true);
    ASSERT_TRUE(hide && hideAll);
    EXPECT_EQ(*revealed.rows->attributedTitle(*hide)->row.symbol, "eye.slash");
    EXPECT_EQ(*revealed.rows->attributedTitle(*hideAll)->row.symbol, "eye.slash");
    delegate->perform("toggleReveal");
    EXPECT_EQ(shell.model->toggles, 1);
}

TEST(StatusMenu, SearchRowShowsTheShortcutsCapsAndKeepsAKeyEquivalentOnlyForOneCharacterKeys) {
    struct Case {
        const char* name;
        std::optional<KeyShortcut> stored;
        std::vector<std::string> caps;
        std::string keyEquivalent;
    } cases[] = {
        {"default", std::nullopt, {"⌥", "⌘", "F"}, "f"},
        {"function key", KeyShortcut{96, KeyShortcut::command}, {"⌘", "F5"}, ""},
        {"space", KeyShortcut{49, KeyShortcut::control | KeyShortcut::shift}, {"⌃", "⇧", "Space"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shell shell;
        shell.model->settingsValue.searchShortcut = c.stored;
        auto menu = shell.launched()->buildMenu();
        auto search = itemTitled(menu, "Search Menu Bar Items…");
        ASSERT_TRUE(search);
        EXPECT_EQ(*menu.rows->attributedTitle(*search)->row.trailing.keyList(), c.caps);
        EXPECT_EQ(search->keyEquivalent, "") << "the row shows caps instead";
        auto twin = menu.rows->twin(*search);
        EXPECT_EQ(twin != nullptr, !c.keyEquivalent.empty());
        if (twin) {
            EXPECT_EQ(twin->keyEquivalent, c.keyEquivalent);
            EXPECT_EQ(twin->keyEquivalentModifierMask, KeyShortcut::option | KeyShortcut::command);
            EXPECT_TRUE(twin->isHidden && twin->allowsKeyEquivalentWhenHidden);
            EXPECT_EQ(twin->action, "openSearch");
        }
    }
}

TEST(StatusMenu, ProfileSubmenuChecksTheActiveProfileAndSwitchesByItsId) {
    Shell shell;
    auto home = *rt::Uuid::parse("11111111-2222-3333-4444-555555555555");
    auto work = *rt::Uuid::parse("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");
    shell.model->profileSet.profiles = {Profile{home, "Home", {}}, Profile{work, "Work", {}}};
    shell.model->profileSet.activeID = work;
    auto delegate = shell.launched();
    auto menu = delegate->buildMenu();
    auto profile = itemTitled(menu, "Profile");
    ASSERT_TRUE(profile && profile->submenu);
    ASSERT_EQ(profile->submenu->items.size(), 2u);
    EXPECT_FALSE(profile->submenu->items[0]->isOn);
    EXPECT_TRUE(profile->submenu->items[1]->isOn);

    delegate->perform("switchProfile:", profile->submenu->items[0].get());
    platform::MenuItem notAProfile;
    notAProfile.representedObject = "not a uuid";
    delegate->perform("switchProfile:", &notAProfile);
    EXPECT_EQ(shell.model->switched, std::vector<rt::Uuid>{home});
}

TEST(StatusMenu, ActionsReachTheirWindowsAndPanes) {
    Shell shell;
    auto delegate = shell.launched();
    delegate->perform("showAbout");
    delegate->perform("openUpdates");
    delegate->perform("openSettings");
    delegate->perform("openSearch");
    delegate->perform("sortMyBar");
    delegate->perform("openHelpPage");
    delegate->perform("reportProblem");
    delegate->perform("startTour");
    delegate->perform("startTour");
    delegate->perform("quit");
    EXPECT_EQ(shell.windows.panesAtSettingsShow,
              (std::vector<std::optional<std::string>>{"about", "about", "about"}));
    EXPECT_EQ(shell.windows.searchShown, 1);
    EXPECT_EQ(shell.model->sorts, 1);
    EXPECT_EQ(shell.urls->urls(), std::vector<std::string>{AppDelegate::helpPageURL});
    EXPECT_EQ(shell.windows.reports, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_EQ(shell.windows.onboardingCreated, 1) << "replaying reuses the onboarding controller";
    EXPECT_EQ(shell.windows.onboardingShown, 2);
    EXPECT_EQ(shell.application->terminationRequests(), 1);
    EXPECT_FALSE(delegate->perform("noSuchAction"));
}

}  // namespace
