#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Runtime/VirtualLoop.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

// The default Mac started on OS 27: the GoldenGate engine's chains come back where this Mac's person had the
// separators, so the first tuck already hides the lanes they mean, without a seating drag.
TEST(DesktopOnOs27, TheDefaultMacTucksItsLanesFromTheFirstLaunch) {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app{loop,
                               {home.path(), {}, {}, std::nullopt, platform::OperatingSystemVersion{27, 0, 0}},
                               std::make_shared<simdesktop::DesignTokens>()};
    simdesktop::DesktopWindow window(app);
    ASSERT_FALSE(app.launch());
    loop.advance(rt::seconds(3));
    ASSERT_TRUE(app.launchTuckDone());

    auto& world = app.world();
    auto drawn = [&](const std::string& bundle) {
        const auto pid = world.applications().pidOf(bundle);
        for (const auto& cell : world.menuBarAgent().bar(1)->cells)
            if (pid && cell.owner == *pid) return cell.visibility;
        return sim::ItemVisibility::noWidth;
    };
    const char* alwaysHidden[] = {"com.getdropbox.dropbox", "com.google.drivefs"};
    const char* hidden[] = {"com.backblaze.bzbmenu", "com.knollsoft.Rectangle"};
    for (const char* bundle : alwaysHidden) EXPECT_EQ(drawn(bundle), sim::ItemVisibility::cut) << bundle;
    for (const char* bundle : hidden) EXPECT_EQ(drawn(bundle), sim::ItemVisibility::cut) << bundle;
    EXPECT_EQ(drawn("com.agilebits.onepassword7"), sim::ItemVisibility::visible);
    EXPECT_TRUE(app.engine()->iconFrame());

    loop.run(app.engine()->setHiddenRevealed(true, false, false));
    loop.advance(rt::seconds(1));
    EXPECT_EQ(drawn("com.backblaze.bzbmenu"), sim::ItemVisibility::visible);
    for (const char* bundle : alwaysHidden) EXPECT_EQ(drawn(bundle), sim::ItemVisibility::cut) << bundle;
    EXPECT_FALSE(std::filesystem::exists(home.path() / "Library/Application Support/Zorvel/reconcile-log.jsonl"))
        << "nothing to seat";
}

}  // namespace
