#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/MenuBarAgent.hpp"
#include "Sim/ScenarioFile.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/HeadlessSession.hpp"
#include "Support/TemporaryFolder.hpp"

namespace desktoptest {
namespace {

// An OS-27 Mac: the laptop and a display right of it, each drawing its own bar. Zorvel has run here before: its
// layout keeps A always hidden, B hidden and C shown, and the bar remembers its icon and spacers between them
// (offsets from the bar's right end: Control Center 116, C 44, the icon 38, the spacers 16 to 18 wide).
constexpr const char* scenarioText = R"({
  "displays": [{"id": 1, "frame": {"x": 0, "y": 0, "width": 1512, "height": 982}},
               {"id": 2, "frame": {"x": 1512, "y": 0, "width": 1440, "height": 900}}],
  "thisProcess": {"osVersion": "27.0"},
  "applications": [
    {"bundleIdentifier": "com.front", "activationPolicy": "regular", "frontmost": true, "menuWidths": [100, 60, 300]},
    {"bundleIdentifier": "com.a.A", "items": [{"length": 28, "description": "A"}]},
    {"bundleIdentifier": "com.b.B", "items": [{"length": 28, "description": "B"}]},
    {"bundleIdentifier": "com.c.C", "items": [{"length": 28, "description": "C"}]},
    {"bundleIdentifier": "com.apple.controlcenter", "system": true, "items": [{"length": 100}]}
  ],
  "zorvel": {
    "layout": [{"section": "alwaysHidden", "ids": [{"bundleID": "com.a.A", "ordinal": 0}]},
               {"section": "hidden", "ids": [{"bundleID": "com.b.B", "ordinal": 0}]},
               {"section": "shown", "ids": [{"bundleID": "com.c.C", "ordinal": 0}]}],
    "rememberedPositions": {"zorvel-icon-v2": 116, "zorvel-hidden-fill-v1": 198, "zorvel-hidden-separator-v2": 215,
                            "zorvel-hidden-wide-v1": 231, "zorvel-always-hidden-fill-v1": 291,
                            "zorvel-always-hidden-separator-v2": 309}
  },
  "duration": 30
})";

// What the agent draws of an application's item on a display's bar.
sim::ItemVisibility drawn(const sim::World& world, const std::string& bundle, platform::DisplayId display) {
    const auto pid = world.applications().pidOf(bundle);
    for (const auto& cell : world.menuBarAgent().bar(display)->cells)
        if (pid && cell.owner == *pid) return cell.visibility;
    return sim::ItemVisibility::noWidth;
}

TEST(GoldenGateOnDesktop, OnAnOs27MacTheProgramTucksAndRevealsOnEveryDisplaysBar) {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app(loop, {home.path(), {}, {}, sim::ScenarioFile::parse(scenarioText)},
                               std::make_shared<simdesktop::DesignTokens>());
    ASSERT_FALSE(app.launch());
    loop.advance(rt::seconds(20));
    ASSERT_TRUE(app.launchTuckDone());

    const auto& world = app.world();
    EXPECT_EQ(world.menuBar().itemsOf(world.applications().thisProcess()).size(), 6u) << "the icon and five spacers";
    auto hidden = app.model()->items(zorvel::Section::hidden);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].id.bundleID, "com.b.B");
    EXPECT_FALSE(app.engine()->isRevealed());
    for (platform::DisplayId display : {1, 2}) {
        SCOPED_TRACE(display);
        EXPECT_NE(drawn(world, "com.a.A", display), sim::ItemVisibility::visible);
        EXPECT_NE(drawn(world, "com.b.B", display), sim::ItemVisibility::visible);
        EXPECT_EQ(drawn(world, "com.c.C", display), sim::ItemVisibility::visible);
    }

    // A reveal draws the hidden lane on both bars, the always-hidden one stays tucked.
    loop.run(app.engine()->setHiddenRevealed(true, false, false));
    for (platform::DisplayId display : {1, 2}) {
        SCOPED_TRACE(display);
        EXPECT_NE(drawn(world, "com.a.A", display), sim::ItemVisibility::visible);
        EXPECT_EQ(drawn(world, "com.b.B", display), sim::ItemVisibility::visible);
    }

    std::vector<std::string> printed;
    loop.run(simdesktop::HeadlessSession::run(&app, [&](const std::string& text) { printed.push_back(text); }, 30),
             rt::seconds(120));
    ASSERT_FALSE(printed.empty());
    EXPECT_TRUE(printed.back().starts_with("5. The scenario has run for its 30 seconds.")) << printed.back();
}

}  // namespace
}  // namespace desktoptest
