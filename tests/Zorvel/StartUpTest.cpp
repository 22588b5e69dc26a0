#include <gtest/gtest.h>

#include "ShellFixture.hpp"

namespace {

using namespace shelltest;

struct StartUpCase {
    const char* name;
    const char* bundlePath;
    bool declined;
    bool onboardingCompleted;
    bool trusted;
    std::vector<std::string> arguments;
    bool expectPrompt;
    bool expectOnboarding;
    int expectTrustPrompts;
};

TEST(StartUp, EndsAtTheMovePromptTheOnboardingOrTheAccessibilityPrompt) {
    const StartUpCase cases[] = {
        {"outside Applications", "/Downloads/Zorvel.app", false, true, true, {}, true, false, 0},
        {"declined before", "/Downloads/Zorvel.app", true, true, false, {}, false, false, 1},
        {"fresh install", "/Applications/Zorvel.app", false, false, true, {}, false, true, 0},
        {"onboarded, untrusted", "/Applications/Zorvel.app", false, true, false, {}, false, false, 1},
        {"onboarded, trusted", "/Applications/Zorvel.app", false, true, true, {}, false, false, 0},
        {"asked to onboard", "/Applications/Zorvel.app", false, true, true, {"--show-onboarding"}, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scenario = Shell::defaultScenario();
        scenario.faults.accessibilityUntrusted = !c.trusted;
        scenario.thisProcess.arguments = c.arguments;
        Shell shell(scenario);
        shell.bundle->setBundlePath(c.bundlePath);
        shell.model->settingsValue.moveToApplicationsDeclined = c.declined;
        shell.model->settingsValue.onboardingCompleted = c.onboardingCompleted;
        auto delegate = shell.makeDelegate();
        delegate->applicationDidFinishLaunching();
        EXPECT_FALSE(shell.model->started) << "the launch task runs after launching has finished";
        shell.loop.runUntilIdle();
        EXPECT_TRUE(shell.model->started);
        EXPECT_EQ(shell.prompt != nullptr, c.expectPrompt);
        EXPECT_EQ(shell.windows.onboardingShown, c.expectOnboarding ? 1 : 0);
        EXPECT_EQ(shell.world->accessibility().promptCount(), c.expectTrustPrompts);
    }
}

TEST(StartUp, GoesOnOnlyWhenTheMovePromptIsDismissedAndFinishingOnboardingOpensSettings) {
    Shell shell;
    shell.bundle->setBundlePath("/Downloads/Zorvel.app");
    shell.makeDelegate()->applicationDidFinishLaunching();
    shell.loop.runUntilIdle();
    ASSERT_TRUE(shell.prompt);
    EXPECT_EQ(shell.prompt->presented, 1);
    EXPECT_EQ(shell.windows.onboardingShown, 0);

    shell.prompt->view.later();
    EXPECT_EQ(shell.model->declines, 1);
    EXPECT_TRUE(shell.prompt->closed);
    EXPECT_EQ(shell.windows.onboardingShown, 1);
    shell.lastOnboarding->finished();
    EXPECT_EQ(shell.windows.settingsShown, 1);
}

TEST(StartUp, ConfiguresTheIconAndActsOnLaunchArgumentsBeforeTheModelStarts) {
    auto scenario = Shell::defaultScenario();
    scenario.thisProcess.arguments = {"--open-settings", "--report-failed", "--report", "--report-sent"};
    Shell shell(scenario);
    shell.model->settingsValue.moveToApplicationsDeclined = true;
    shell.makeDelegate()->applicationDidFinishLaunching();
    EXPECT_EQ(shell.windows.settingsShown, 1);
    EXPECT_FALSE(shell.model->started);
    // Every report argument, in the order of the previews: the last one stays.
    EXPECT_EQ(shell.windows.reports, (std::vector<std::optional<std::string>>{std::nullopt, "sent", "failed"}));

    auto button = shell.engine->statusIcon()->button();
    EXPECT_EQ(button->toolTip(), "Zorvel");
    ASSERT_TRUE(button->image());
    EXPECT_TRUE(button->image()->isTemplate);
    shell.engine->onTuckRefused()();
    EXPECT_EQ(shell.systemLog->lines().back(),
              "Zorvel: kept the bar visible to avoid hiding Zorvel's own icon. Drag Zorvel to the far right of the "
              "menu bar, or restart, to enable hiding.");
}

TEST(StartUp, UpdateTestModeConfiguresNoIconStartsNoModelAndFlushesNothing) {
    auto scenario = Shell::defaultScenario();
    scenario.thisProcess.environment = {{"ZORVEL_UPDATE_TEST_FEED", "https://example.invalid/feed.xml"}};
    Shell shell(scenario);
    auto delegate = shell.makeDelegate();
    delegate->applicationDidFinishLaunching();
    shell.loop.runUntilIdle();
    EXPECT_EQ(shell.classicEngines, 0);
    EXPECT_FALSE(shell.model->started);
    EXPECT_EQ(shell.systemLog->lines().back(), "Zorvel update test: checking https://example.invalid/feed.xml");
    delegate->applicationWillTerminate();
    EXPECT_EQ(shell.model->flushes, 0);
    EXPECT_TRUE(delegate->applicationShouldHandleReopen(false));
    EXPECT_EQ(shell.windows.settingsShown, 0);
}

TEST(StartUp, ChoosesTheEngineByOperatingSystemVersion) {
    struct Case {
        platform::OperatingSystemVersion os;
        int classic;
        int goldenGate;
    } cases[] = {{{26, 4, 1}, 1, 0}, {{26, 99, 99}, 1, 0}, {{27, 0, 0}, 0, 1}, {{28, 1, 0}, 0, 1}};
    for (const auto& c : cases) {
        auto scenario = Shell::defaultScenario();
        scenario.thisProcess.osVersion = c.os;
        Shell shell(scenario);
        AppDelegate delegate(shell.services());
        delegate.engine();
        delegate.engine();
        EXPECT_EQ(shell.classicEngines, c.classic);
        EXPECT_EQ(shell.goldenGateEngines, c.goldenGate);
        EXPECT_TRUE(shell.systemLog->lines().empty());
    }
}

TEST(StartUp, TerminationFlushesTheStoresAndReopeningOpensSettings) {
    Shell shell;
    auto delegate = shell.launched();
    delegate->applicationWillTerminate();
    EXPECT_EQ(shell.model->flushes, 1);
    EXPECT_FALSE(delegate->applicationShouldHandleReopen(false));
    EXPECT_EQ(shell.windows.settingsShown, 1);
}

}  // namespace
