#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"

namespace goldengatetest {
namespace {

using Mode = zorvel::goldengate::GoldenGateSeparators::Mode;
using zorvel::HidingBlockedReason;

const Lanes hidingLanes{{"com.a1", "com.a2"}, {"com.h1", "com.h2", "com.h3"}, {"com.s1", "com.s2"}};

// The notched laptop and a display on its right, this wide.
template <int sideWidth>
struct HidingBeside : ::testing::Test {
    GoldenGateOnSim mac{hidingLanes, sideWidth, true};
    GoldenGateEngine& engine() { return *mac.engine; }
    std::vector<std::string> reasons(const std::string& kind) {
        std::vector<std::string> out;
        for (const auto& event : mac.events(kind)) out.push_back(event["reason"]);
        return out;
    }
    // Whether each lane's applications show on both displays.
    void expectShown(bool always, bool hidden) {
        for (platform::DisplayId display : {1u, 2u}) {
            for (const auto& app : hidingLanes.always)
                EXPECT_EQ(mac.shows(app, display), always) << app << " on " << display;
            for (const auto& app : hidingLanes.hidden)
                EXPECT_EQ(mac.shows(app, display), hidden) << app << " on " << display;
            for (const auto& app : hidingLanes.shown)
                EXPECT_TRUE(mac.shows(app, display)) << app << " on " << display;
        }
    }
};
using Hiding = HidingBeside<1920>;
using HidingBesideAWideDisplay = HidingBeside<3840>;

TEST_F(Hiding, AtLaunchTheEngineTucksOnceAndNoHiddenItemIsDrawnOnEitherBar) {
    mac.start(mac.wanted());
    EXPECT_EQ(reasons("tuck"), (std::vector<std::string>{"launch"}));
    EXPECT_FALSE(engine().isRevealed());
    EXPECT_EQ(engine().separatorController().mode(), Mode::tucked);
    // One set of lengths for both: the laptop's bar cuts the chain, the wider one folds it behind the chevron.
    EXPECT_EQ(engine().lastHiddenPlan()->outcomes.size(), 2u);
    EXPECT_FALSE(mac.chevronOn(1));
    EXPECT_TRUE(mac.chevronOn(2));
    expectShown(false, false);
}

TEST_F(HidingBesideAWideDisplay, ATuckHidesBothLanesOnEachDisplayWithoutALeakOrARepair) {
    mac.start(mac.wanted());
    mac.run(engine().setHiddenRevealed(false, false));
    mac.loop.advance(rt::seconds(30));
    expectShown(false, false);
    for (const auto& check : mac.events("tuck-check")) EXPECT_NE(check["verdict"], "leak") << check.dump();
    EXPECT_TRUE(mac.events("menus-ignored").empty());
    EXPECT_TRUE(mac.events("chain-split").empty());
    EXPECT_TRUE(mac.events("leak-retry").empty());

    // Two spacers cannot keep the always-hidden lane away on both: the wide display draws it, and its check
    // says so rather than judging the chain from where it stood while tucked.
    mac.run(engine().setHiddenRevealed(true, false, true));
    mac.loop.advance(rt::seconds(1));
    for (const auto& app : hidingLanes.always) EXPECT_FALSE(mac.shows(app, 1)) << app;
    for (const auto& app : hidingLanes.hidden) EXPECT_TRUE(mac.shows(app, 2)) << app;
    EXPECT_TRUE(mac.shows(hidingLanes.always.back(), 2));
    EXPECT_EQ(mac.events("tuck-check").back()["mode"], "revealHidden");
    EXPECT_EQ(mac.events("tuck-check").back()["verdict"], "leak");
}

TEST_F(HidingBesideAWideDisplay, ItemsNoLayoutPlacesAreAdoptedIntoTheLanesTheyStandInWhileTucked) {
    // A spacer the laptop's bar does not draw pushes nothing there: the lanes end where the drawn ones do.
    mac.start();
    mac.loop.advance(rt::seconds(16));
    mac.run(engine().refresh());
    mac.run(engine().refresh());
    ASSERT_EQ(engine().separatorController().mode(), Mode::tucked);
    auto stored = [&](Section section) {
        std::vector<std::string> bundles;
        for (const auto& id : engine().storedLayout().ids(section)) bundles.push_back(id.bundleID);
        return bundles;
    };
    EXPECT_EQ(stored(Section::alwaysHidden), hidingLanes.always);
    EXPECT_EQ(stored(Section::hidden), hidingLanes.hidden);
    EXPECT_EQ(stored(Section::shown), hidingLanes.shown);
}

TEST_F(Hiding, ARevealShowsTheHiddenLaneOnlyAndTheReHideTucksItTenSecondsLater) {
    mac.start(mac.wanted());
    mac.run(engine().setHiddenRevealed(true, false));
    EXPECT_TRUE(engine().isRevealed());
    EXPECT_EQ(engine().separatorController().mode(), Mode::revealHidden);
    expectShown(false, true);
    mac.loop.advance(rt::seconds(9.9));
    EXPECT_TRUE(engine().isRevealed());
    mac.loop.advance(rt::seconds(0.2));
    EXPECT_FALSE(engine().isRevealed());
    expectShown(false, false);
    EXPECT_EQ(reasons("reveal"), (std::vector<std::string>{"request"}));
    EXPECT_EQ(reasons("tuck"), (std::vector<std::string>{"launch", "auto-rehide"}));

    // Held open there is no re-hide; a toggle including the always-hidden lane shows everything.
    mac.run(engine().setHiddenRevealed(true, false, true));
    mac.loop.advance(rt::seconds(30));
    EXPECT_TRUE(engine().isRevealed());
    mac.run(engine().toggleRevealed(true));
    EXPECT_FALSE(engine().isRevealed());
    mac.run(engine().toggleRevealed(true));
    EXPECT_EQ(engine().separatorController().mode(), Mode::revealAll);
    expectShown(true, true);
    EXPECT_EQ(reasons("reveal"), (std::vector<std::string>{"request", "automation-hold", "toggle"}));

    engine().setAutoRehideSeconds(0);
    mac.run(engine().setHiddenRevealed(true, false));
    mac.loop.advance(rt::seconds(60));
    EXPECT_TRUE(engine().isRevealed()) << "0 turns the re-hide off";
}

TEST_F(Hiding, WhileTuckingIsSuspendedEveryTuckBecomesAFullReveal) {
    mac.start(mac.wanted());
    engine().setTuckingSuspended(true);
    mac.loop.runUntilIdle();
    EXPECT_EQ(reasons("reveal"), (std::vector<std::string>{"tucking-suspended"}));
    engine().setTuckingSuspended(true);
    mac.loop.runUntilIdle();
    EXPECT_EQ(reasons("reveal").size(), 1u) << "switching it on again does nothing";

    mac.run(engine().setHiddenRevealed(false, false));
    EXPECT_EQ(reasons("tuck-suspended"), (std::vector<std::string>{"request"}));
    EXPECT_TRUE(mac.events("reveal").back()["includingAlwaysHidden"]);
    expectShown(true, true);

    engine().setTuckingSuspended(false);
    mac.loop.runUntilIdle();
    EXPECT_TRUE(engine().isRevealed()) << "switching it off does not tuck by itself";
    mac.run(engine().setHiddenRevealed(false, false));
    expectShown(false, false);
}

TEST_F(Hiding, UntilTheBarSeatsTheSpacersNothingIsPlannedAndEverythingShows) {
    mac.scenario.menuBar.seatingDelay = std::nullopt;
    mac.launch();
    mac.loop.advance(rt::seconds(3));
    EXPECT_EQ(engine().launchTuck(), GoldenGateEngine::LaunchTuck::done);
    EXPECT_EQ(mac.events("spacers-unseated").size(), 1u);
    EXPECT_TRUE(engine().isRevealed()) << "nothing is hidden while the spacers are unseated";
    // The seating run the launch started has the bar until it gives up.
    ASSERT_TRUE(mac.loop.runUntil([&] { return !engine().reconcileInFlight(); }, rt::seconds(60)));

    mac.run(engine().setHiddenRevealed(false, false));
    EXPECT_EQ(engine().lastVerdict(), "unplannable");
    EXPECT_EQ(engine().separatorController().mode(), Mode::revealAll);
    EXPECT_FALSE(engine().isRevealed()) << "the engine still wants the tuck";
    mac.run(engine().setHiddenRevealed(true, false));
    EXPECT_EQ(engine().lastVerdict(), "revealed");
}

}  // namespace
}  // namespace goldengatetest
