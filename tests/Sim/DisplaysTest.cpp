#include "SimFixture.hpp"

namespace simtest {
namespace {

using platform::Rect;

class DisplaysTest : public SimTest {};

TEST_F(DisplaysTest, ScreensListThePrimaryFirstWithVisibleFramesBelowTheBar) {
    auto scenario = smallMac();
    sim::DisplaySpec left;
    left.id = 9;
    left.name = "Studio Display";
    left.frame = Rect::make(-1200, 100, 1200, 700);
    scenario.displays.insert(scenario.displays.begin(), left);
    scenario.mainDisplay = 9;
    start(scenario);
    auto screens = world->screens();
    auto all = screens->screens();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].displayId, 7u);
    EXPECT_EQ(all[0].visibleFrame, Rect::make(0, 0, 1000, 576));
    EXPECT_FALSE(all[0].auxiliaryTopLeftArea);
    EXPECT_EQ(screens->mainDisplayId(), 7u);
    EXPECT_EQ(screens->mainScreen()->displayId, 9u);
    EXPECT_EQ(screens->primaryDisplayHeight(), 600);
    // The status area follows the main display: its top is 800 in screen space, -200 in global space.
    EXPECT_EQ(frameOf("com.a"), Rect::make(-140, 776, 20, 24));
    EXPECT_EQ(world->menuBar().placed(itemOf("com.a"))->globalFrame.minY(), -200);
}

TEST_F(DisplaysTest, EveryDisplayChangePostsTheScreenParametersNotificationOnTheMainLoop) {
    start();
    int calls = 0;
    auto subscription = world->screens()->onScreenParametersChanged([&] { ++calls; });
    world->displays().setFrame(7, Rect::make(0, 0, 1200, 700));
    EXPECT_EQ(calls, 0);
    loop.runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frameOf("com.apple.controlcenter"), Rect::make(1150, 676, 50, 24));

    world->faults().screenChangeBurst = 3;
    sim::DisplaySpec second;
    second.id = 8;
    second.frame = Rect::make(1200, 0, 800, 600);
    world->displays().add(second);
    loop.advance(rt::milliseconds(99));
    EXPECT_EQ(calls, 3);
    loop.advance(rt::milliseconds(1));
    EXPECT_EQ(calls, 4);

    subscription.reset();
    world->displays().remove(8);
    loop.advance(rt::seconds(1));
    EXPECT_EQ(calls, 4);
}

TEST_F(DisplaysTest, AnAutoHiddenBarComesDownOnlyAfterThePointerRestsAtTheTopEdge) {
    auto scenario = smallMac();
    scenario.menuBar.autoHide = true;
    start(scenario);
    auto icon = world->statusBar()->statusItem(20);
    loop.advance(rt::seconds(0.2));
    EXPECT_EQ(world->screens()->mainScreen()->visibleFrame, Rect::make(0, 0, 1000, 600));
    EXPECT_FALSE(icon->button()->window()->occlusionVisible);

    auto cursor = world->cursor();
    cursor->warp({500, 1});
    loop.advance(rt::seconds(0.9));
    cursor->warp({502, 0});
    EXPECT_FALSE(world->menuBar().isShown());
    loop.advance(rt::seconds(0.1));
    EXPECT_TRUE(icon->button()->window()->occlusionVisible);
    // Clicks land while the pointer stays on the bar; leaving the bar sends it away again.
    cursor->warp({895, 12});
    EXPECT_TRUE(world->menuBar().isShown());
    cursor->warp({895, 300});
    EXPECT_FALSE(world->menuBar().isShown());
    postClick({895, 10}, platform::MouseButton::left);
    EXPECT_FALSE(world->interaction().clicks().at(0).item);
}

TEST_F(DisplaysTest, WorkspaceReportsApplicationsAndPostsLaunchQuitAndActivation) {
    auto scenario = smallMac();
    auto stopped = appWithItems("com.stopped", {22});
    stopped.running = false;
    auto gone = appWithItems("com.gone", {});
    gone.running = false;
    gone.installed = false;
    scenario.applications.push_back(stopped);
    scenario.applications.push_back(gone);
    start(scenario);
    auto workspace = world->workspace();
    std::vector<std::string> events;
    auto onLaunch = workspace->onDidLaunchApplication(
        [&](const platform::RunningApplication& app) { events.push_back("launch " + *app.bundleIdentifier); });
    auto onQuit = workspace->onDidTerminateApplication(
        [&](const platform::RunningApplication& app) { events.push_back("quit " + *app.bundleIdentifier); });
    auto onActivate = workspace->onDidActivateApplication(
        [&](const platform::RunningApplication& app) { events.push_back("activate " + *app.bundleIdentifier); });

    auto running = workspace->runningApplications();
    ASSERT_EQ(running.size(), 5u);  // four of the scenario and this process, last
    EXPECT_EQ(running.back().bundleIdentifier, "app.zorvel.Zorvel");
    EXPECT_EQ(running.back().processIdentifier, world->processInfo()->processIdentifier());
    const auto first = running[0].processIdentifier;
    EXPECT_EQ(workspace->runningApplication(first), running[0]);
    EXPECT_EQ(world->applications().iconsDrawn(), 0) << "listings draw no icons";
    auto icon = workspace->iconOfApplication(first);
    ASSERT_TRUE(icon);
    EXPECT_NE(workspace->iconOfApplication(first), icon) << "every ask draws the icon anew";
    EXPECT_EQ(world->applications().iconsDrawn(), 2);
    EXPECT_TRUE(workspace->urlForApplication("com.stopped"));
    EXPECT_TRUE(std::filesystem::is_directory(*workspace->urlForApplication("com.stopped")));
    EXPECT_FALSE(workspace->urlForApplication("com.gone"));

    auto pid = world->applications().launch("com.stopped");
    world->applications().activate("com.stopped");
    EXPECT_TRUE(workspace->frontmostApplication()->isActive);
    world->applications().quit("com.stopped");
    loop.runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"launch com.stopped", "activate com.stopped", "quit com.stopped"}));
    EXPECT_FALSE(workspace->runningApplication(pid));
    EXPECT_FALSE(workspace->frontmostApplication());
    EXPECT_TRUE(world->menuBar().itemsOf(pid).empty());
}

}  // namespace
}  // namespace simtest
