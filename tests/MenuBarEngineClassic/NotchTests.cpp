#include "SimulatedBar.hpp"

namespace {

using namespace classictest;
using zorvel::SectionLayout;

// A notched laptop (the camera housing from 663 to 849) whose wide item W pushes N behind the notch. The
// layout wants N hidden, but both separators stand left of it, so it stands in the shown lane. Its items stand
// with no gap between them, so that W's length alone puts N behind the housing.
struct NotchedBar : SimulatedBar {
    static sim::Scenario scenario() {
        sim::Scenario s;
        s.menuBar.itemSpacing = 0;
        sim::DisplaySpec laptop;
        laptop.notch = sim::DisplaySpec::Notch{663, 849};
        s.displays.push_back(laptop);
        s.applications = {app("com.n.N", {item(28, "N")}), app("com.w.W", {item(614, "W")})};
        auto clock = app("com.apple.controlcenter", {item(100, "Clock")});
        clock.system = true;
        s.applications.push_back(clock);
        return s;
    }
    static SectionLayout wanted() {
        SectionLayout layout;
        layout.sections[Section::hidden] = {idOf("com.n.N")};
        layout.sections[Section::shown] = {idOf("com.w.W")};
        return layout;
    }
    NotchedBar() : SimulatedBar(scenario(), wanted(), false) {
        world->menuBar().setRememberedPosition(ownBundle, "zorvel-always-hidden-separator-v2", 900);
        world->menuBar().setRememberedPosition(ownBundle, "zorvel-hidden-separator-v2", 730);
        world->menuBar().setRememberedPosition(ownBundle, "zorvel-icon-v2", 100);
    }
};

TEST(ClassicNotch, AnItemBehindTheNotchIsNeverGrabbedNorRetired) {
    NotchedBar bar;
    bar.engine->setReorderEnabled(true);
    bar.start();
    bar.advance(4);  // the launch tuck
    ASSERT_EQ(bar.placedOf("com.n.N")->visibility, sim::ItemVisibility::inNotch);
    for (int run = 0; run < 3; ++run) bar.loop.run(bar.engine->reconcileMenuBar("sort-my-bar"));
    bar.advance(120);  // calm scans well past the retirement wait

    EXPECT_EQ(bar.engine->storedLayout().section(idOf("com.n.N")), Section::hidden);
    EXPECT_TRUE(bar.engine->unmovable().empty());
    const auto record = testsupport::jsonLines(bar.dataFile("reconcile-log.jsonl"));
    rt::json::Value lastRun;
    for (const auto& line : record)
        if (line.contains("passes")) lastRun = line;
    ASSERT_TRUE(lastRun.contains("skipped")) << lastRun;
    EXPECT_EQ(lastRun["skipped"][0]["what"], "com.n.N");
    EXPECT_EQ(lastRun["skipped"][0]["skipped"], "behind the notch");
    EXPECT_EQ(lastRun["settled"], false);
    EXPECT_TRUE(lastRun["moves"].empty());
}

TEST(ClassicNotch, DriftThatNoRunCanSettleIsGivenUpAfterThreeRuns) {
    NotchedBar bar;
    bar.engine->setReorderEnabled(true);
    bar.start();
    bar.advance(15 * 60);  // calm scans see N out of its lane the whole time
    std::size_t driftRuns = 0;
    for (const auto& line : testsupport::jsonLines(bar.dataFile("reconcile-log.jsonl")))
        if (line.contains("passes") && line.value("trigger", "").starts_with("drift:")) ++driftRuns;
    EXPECT_EQ(driftRuns, 3u);
    EXPECT_EQ(bar.eventsOfKind("drift-given-up", "reconcile-log.jsonl").size(), 1u);
}

// Nothing can be clicked under the camera housing: the item is revealed with its lane, looked for twice, then
// recorded as never come on-screen, and the reveal ends on its automatic re-hide all the same.
TEST(ClassicNotch, AnItemBehindTheNotchIsNotClickedAndTheRevealEndsOnTime) {
    NotchedBar bar;
    bar.start();
    bar.advance(4);
    ASSERT_EQ(bar.placedOf("com.n.N")->visibility, sim::ItemVisibility::inNotch);
    bar.loop.run(bar.engine->refresh());
    bar.world->interaction().clearRecords();
    EXPECT_THROW(bar.loop.run(bar.engine->activate(idOf("com.n.N"), zorvel::ClickKind::left)), zorvel::EngineError);
    EXPECT_TRUE(bar.world->interaction().clicks().empty());
    const auto record = rt::json::parse(rt::files::read(bar.dataFile("last-activate.json")).value_or("null"));
    EXPECT_EQ(record["outcome"], "item never came on-screen");
    EXPECT_EQ(bar.eventsOfKind("reveal").back()["reason"], "activate");
    ASSERT_TRUE(bar.engine->isRevealed());
    bar.advance(10);
    EXPECT_FALSE(bar.engine->isRevealed());
}

}  // namespace

