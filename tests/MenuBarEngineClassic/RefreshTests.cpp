#include "SimulatedBar.hpp"

namespace {

using namespace classictest;
using zorvel::SectionLayout;

sim::ApplicationSpec stopped(std::string bundle, bool installed = true) {
    auto blueprint = app(std::move(bundle), {item(28, "Stopped")});
    blueprint.running = false;
    blueprint.installed = installed;
    return blueprint;
}

std::vector<std::string> bundlesOf(const std::vector<MenuBarItem>& items) {
    std::vector<std::string> bundles;
    for (const auto& item : items) bundles.push_back(item.id.bundleID + (item.isDormant ? " (dormant)" : ""));
    return bundles;
}

bool layoutHolds(const SectionLayout& layout, const std::string& bundle) {
    for (const auto& [lane, ids] : layout.sections)
        for (const auto& id : ids)
            if (id.bundleID == bundle) return true;
    return false;
}

TEST(ClassicRefresh, StoredLanesWinAndStoppedAppsBecomePlaceholders) {
    auto scenario = fourItemBar();
    scenario.applications.push_back(stopped("com.e.E"));
    SectionLayout layout;
    layout.sections[Section::shown] = {idOf("com.a.A", "A"), idOf("com.e.E", "Eve"),
                                       idOf("com.e.E", "Eve again"), idOf("com.c.C", "C", 7)};
    layout.sections[Section::hidden] = {idOf("com.e.E", "Eve", 1)};
    SimulatedBar bar(scenario, layout);
    bar.start();
    bar.advance(30);

    // A stands in the always-hidden lane but the layout puts it in the shown one.
    EXPECT_EQ(bar.publishedItem("com.a.A")->section, Section::shown);
    EXPECT_EQ(bar.publishedItem("com.b.B")->section, Section::hidden);
    // One placeholder per bundle and ordinal; an app with a live item gets none for its other stored ids.
    EXPECT_EQ(bundlesOf(bar.published.back()),
              (std::vector<std::string>{"com.a.A", "com.b.B", "com.c.C", "com.d.D", "com.apple.controlcenter",
                                        "com.e.E (dormant)", "com.e.E (dormant)"}));
    const auto& placeholder = bar.published.back()[5];
    EXPECT_EQ(placeholder.appName, "Eve");
    EXPECT_EQ(placeholder.pid, 0);
    EXPECT_EQ(placeholder.frame, platform::Rect{});
    EXPECT_EQ(placeholder.section, Section::shown);
    EXPECT_EQ(bar.published.back()[6].section, Section::hidden);
}

TEST(ClassicRefresh, EachApplicationsIconIsDrawnOnceAndKeptAcrossRefreshes) {
    SimulatedBar bar;
    bar.start();
    bar.advance(65);  // two polls
    ASSERT_GE(bar.published.size(), 3u);
    const auto& first = bar.published.front();
    const auto& last = bar.published.back();
    ASSERT_EQ(first.size(), last.size());
    for (std::size_t i = 0; i < last.size(); ++i) {
        ASSERT_TRUE(last[i].appIcon) << last[i].id.bundleID;
        EXPECT_EQ(last[i].appIcon, first[i].appIcon) << "the same image object every refresh";
    }
    EXPECT_EQ(bar.world->applications().iconsDrawn(), static_cast<int>(last.size()));  // one item per app
}

TEST(ClassicRefresh, TheCompetingManagersItemsLeaveTheLayout) {
    SectionLayout layout;
    layout.sections[Section::hidden] = {idOf("com.surteesstudios.Bartender.helper", "B4"),
                                        idOf("com.b.B", "B")};
    SimulatedBar bar(fourItemBar(), layout);
    // Applying reports the layout as passed; its refresh reports it cleaned.
    ASSERT_GE(bar.reportedLayouts.size(), 2u);
    EXPECT_TRUE(layoutHolds(bar.reportedLayouts[0], "com.surteesstudios.Bartender.helper"));
    EXPECT_FALSE(layoutHolds(bar.reportedLayouts[1], "com.surteesstudios.Bartender.helper"));
    EXPECT_TRUE(layoutHolds(bar.engine->storedLayout(), "com.b.B"));
}

TEST(ClassicRefresh, AnUninstalledAppLeavesOnlyOnceTheAnswerHolds) {
    auto scenario = fourItemBar();
    scenario.applications.push_back(stopped("com.gone.Gone", false));
    scenario.applications.push_back(stopped("com.flaky.Flaky", false));
    SectionLayout layout;
    layout.sections[Section::hidden] = {idOf("com.gone.Gone", "Gone"), idOf("com.flaky.Flaky", "Flaky")};
    SimulatedBar bar(scenario, layout);
    bar.start();
    // One look-up that finds no application is not believed at once.
    EXPECT_TRUE(layoutHolds(bar.engine->storedLayout(), "com.gone.Gone"));
    bar.advance(30);
    bar.world->applications().setInstalled("com.flaky.Flaky", true);
    bar.advance(31);
    EXPECT_FALSE(layoutHolds(bar.engine->storedLayout(), "com.gone.Gone"));
    EXPECT_FALSE(layoutHolds(bar.reportedLayouts.back(), "com.gone.Gone"));
    EXPECT_TRUE(layoutHolds(bar.engine->storedLayout(), "com.flaky.Flaky"));
    // The first refresh reported the layout; the later one only because it forgot an application.
    const auto reports = bar.reportedLayouts.size();
    bar.advance(30);
    EXPECT_EQ(bar.reportedLayouts.size(), reports);
}

TEST(ClassicRefresh, AnAppSeenRunningStartsItsNotInstalledWaitAfresh) {
    auto scenario = fourItemBar();
    scenario.applications.push_back(stopped("com.late.Late", false));
    SectionLayout layout;
    layout.sections[Section::hidden] = {idOf("com.late.Late", "Stopped")};
    SimulatedBar bar(scenario, layout);
    bar.start();  // the look-up finds nothing yet
    bar.advance(30);
    bar.world->applications().setInstalled("com.late.Late", true);
    bar.world->applications().launch("com.late.Late");
    bar.advance(300);
    // The look-up fails once more (an index being rebuilt) just as the application quits.
    bar.world->applications().quit("com.late.Late");
    bar.world->applications().setInstalled("com.late.Late", false);
    bar.advance(1);
    EXPECT_TRUE(layoutHolds(bar.engine->storedLayout(), "com.late.Late"));
    EXPECT_TRUE(layoutHolds(bar.reportedLayouts.back(), "com.late.Late"));
}

TEST(ClassicRefresh, LaunchesAndQuitsAreScannedOnceAfterTheBurst) {
    auto scenario = fourItemBar();
    scenario.applications.push_back(stopped("com.e.E"));
    SectionLayout layout;
    layout.sections[Section::shown] = {idOf("com.d.D", "D")};
    SimulatedBar bar(scenario, layout);
    bar.start();
    bar.advance(2);
    const auto before = bar.published.size();

    bar.world->applications().launch("com.e.E");
    bar.advance(0.1);
    bar.world->applications().quit("com.d.D");
    bar.advance(0.29);
    EXPECT_EQ(bar.published.size(), before);
    bar.advance(0.02);
    ASSERT_EQ(bar.published.size(), before + 1);
    EXPECT_EQ(bar.publishedItem("com.e.E")->isDormant, false);
    EXPECT_EQ(bar.publishedItem("com.d.D")->isDormant, true);
    EXPECT_EQ(bar.publishedItem("com.d.D")->appName, "D");
}

TEST(ClassicRefresh, ADisplayChangeBurstRefreshesOnceAndReappliesOnce) {
    auto scenario = fourItemBar();
    scenario.faults.screenChangeBurst = 2;
    SimulatedBar bar(scenario);
    bar.start();
    bar.advance(2);
    const auto published = bar.published.size();
    const auto tucks = bar.eventsOfKind("tuck").size();

    bar.world->displays().setFrame(1, platform::Rect::make(0, 0, 1800, 1169));
    bar.advance(0.05);  // the second notification of the burst
    const auto last = bar.loop.now();
    EXPECT_EQ(bar.eventsOfKind("display-change").size(), 2u);
    EXPECT_EQ(bar.eventsOfKind("display-change").back()["revealed"], false);

    bar.loop.advance(last + rt::seconds(0.29) - bar.loop.now());
    bar.drain();
    EXPECT_EQ(bar.published.size(), published);
    bar.loop.advance(rt::seconds(0.02));
    bar.drain();
    EXPECT_EQ(bar.published.size(), published + 1);

    bar.loop.advance(last + rt::seconds(0.99) - bar.loop.now());
    EXPECT_EQ(bar.eventsOfKind("tuck").size(), tucks);
    bar.loop.advance(rt::seconds(0.02));
    ASSERT_EQ(bar.eventsOfKind("tuck").size(), tucks + 1);
    EXPECT_EQ(bar.eventsOfKind("tuck").back()["reason"], "display-change");
    // The re-applied tuck hides again on the wider display.
    EXPECT_FALSE(bar.visible("com.b.B"));
}

TEST(ClassicRefresh, AnOlderScanIsNeverPublishedOverANewerOne) {
    auto scenario = fourItemBar();
    scenario.faults.captureLatency = rt::seconds(0.5);
    SimulatedBar bar(scenario);
    bar.start();
    bar.advance(2);

    bar.engine->setCaptureEnabled(true);
    auto slow = rt::spawn(bar.loop, bar.engine->refresh());  // waits for its pictures
    bar.loop.advance(rt::seconds(0.1));
    bar.engine->setCaptureEnabled(false);
    bar.world->applications().quit("com.d.D");
    bar.loop.run(bar.engine->refresh());
    bar.loop.advance(rt::seconds(5));
    ASSERT_TRUE(slow.isFinished());
    bar.drain();
    EXPECT_EQ(bar.publishedItem("com.d.D"), nullptr);
    EXPECT_FALSE(bar.engine->lastFrames().contains(idOf("com.d.D", "D")));
}

TEST(ClassicRefresh, ItemsInTheNotchGapAreMarked) {
    auto scenario = fourItemBar();
    scenario.displays[0].notch = sim::DisplaySpec::Notch{1340, 1350};
    SimulatedBar bar(scenario);
    bar.start();
    bar.advance(30);
    const auto* c = bar.publishedItem("com.c.C");
    ASSERT_GE(c->frame.midX(), 1340);
    ASSERT_LE(c->frame.midX(), 1350);
    EXPECT_TRUE(c->isNotchObscured);
    EXPECT_FALSE(bar.publishedItem("com.d.D")->isNotchObscured);
}

TEST(ClassicRefresh, WithoutTrustEveryLaidOutIdIsAPlaceholder) {
    auto scenario = fourItemBar();
    scenario.faults.accessibilityUntrusted = true;
    SectionLayout layout;
    layout.sections[Section::shown] = {idOf("com.c.C", "C")};
    SimulatedBar bar(scenario, layout);
    bar.start();
    EXPECT_EQ(bundlesOf(bar.published.back()), std::vector<std::string>{"com.c.C (dormant)"});
}

}  // namespace
