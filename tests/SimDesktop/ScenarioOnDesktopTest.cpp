#include <gtest/gtest.h>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/ScenarioFile.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/HeadlessSession.hpp"
#include "Support/TemporaryFolder.hpp"

namespace desktoptest {
namespace {

// A plain display, three applications' items and the clock; Zorvel has run here before: its layout keeps B
// hidden, and its icon was right of every application's item.
constexpr const char* scenarioText = R"({
  "displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1512, "height": 982}}],
  "applications": [
    {"bundleIdentifier": "com.a.A", "items": [{"length": 28, "description": "A"}]},
    {"bundleIdentifier": "com.b.B", "items": [{"length": 28, "description": "B"}]},
    {"bundleIdentifier": "com.c.C", "items": [{"length": 28, "description": "C"}]},
    {"bundleIdentifier": "com.apple.controlcenter", "system": true, "items": [{"length": 100}]}
  ],
  "zorvel": {
    "layout": [{"section": "hidden", "ids": [{"bundleID": "com.b.B", "ordinal": 0}]},
               {"section": "shown", "ids": [{"bundleID": "com.a.A", "ordinal": 0},
                                            {"bundleID": "com.c.C", "ordinal": 0}]}],
    "rememberedPositions": {"zorvel-icon-v2": 100}
  },
  "script": [{"at": 20, "action": "quit", "app": "com.c.C"}],
  "duration": 30
})";

TEST(ScenarioOnDesktop, TheProgramRunsOnTheScenariosMacWithZorvelsStoredState) {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app(loop, {home.path(), {}, {}, sim::ScenarioFile::parse(scenarioText)},
                               std::make_shared<simdesktop::DesignTokens>());
    ASSERT_FALSE(app.launch());
    loop.advance(rt::seconds(3));
    ASSERT_TRUE(app.launchTuckDone());

    auto hidden = app.model()->items(zorvel::Section::hidden);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].id.bundleID, "com.b.B");
    // The icon came back right of every application's item, as remembered.
    const auto icon = app.engine()->iconFrame();
    ASSERT_TRUE(icon);
    EXPECT_GE(icon->minX(), app.world().menuBar().placed(app.world().menuBar().itemsOf(
                                *app.world().applications().pidOf("com.c.C"))[0])->frame.maxX());

    std::vector<std::string> printed;
    loop.run(simdesktop::HeadlessSession::run(&app, [&](const std::string& text) { printed.push_back(text); }, 30),
             rt::seconds(120));
    ASSERT_FALSE(printed.empty());
    EXPECT_TRUE(printed.back().starts_with("5. The scenario has run for its 30 seconds.")) << printed.back();
    EXPECT_FALSE(app.world().applications().pidOf("com.c.C"));  // the scenario's script played meanwhile
}

}  // namespace
}  // namespace desktoptest
