#include "SimulatedBar.hpp"

namespace {

using namespace classictest;
using zorvel::ClickKind;
using zorvel::EngineError;
using zorvel::SectionLayout;

struct ClassicActivation : ::testing::Test {
    std::unique_ptr<SimulatedBar> bar;

    void make(sim::Scenario scenario = fourItemBar()) {
        SectionLayout layout;
        layout.sections[Section::alwaysHidden] = {idOf("com.a.A", "A")};
        layout.sections[Section::hidden] = {idOf("com.b.B", "B")};
        layout.sections[Section::shown] = {idOf("com.c.C", "C"), idOf("com.d.D", "D")};
        bar = std::make_unique<SimulatedBar>(scenario, layout);
        bar->start();
        bar->advance(1);
        bar->loop.run(bar->engine->refresh());
        bar->world->interaction().clearRecords();
    }
    void activate(const std::string& bundle, ClickKind click = ClickKind::left) {
        bar->loop.run(bar->engine->activate(idOf(bundle, ""), click));
    }
    rt::json::Value record() const {
        return rt::json::parse(rt::files::read(bar->dataFile("last-activate.json")).value_or("null"));
    }
};

TEST_F(ClassicActivation, ClicksAShownItemAtItsCentre) {
    make();
    activate("com.c.C");
    const auto clicks = bar->world->interaction().clicks();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].owner, bar->world->applications().pidOf("com.c.C"));
    EXPECT_EQ(clicks[0].button, platform::MouseButton::left);
    EXPECT_EQ(clicks[0].flags, 0u);
    const auto c = bar->placedOf("com.c.C")->globalFrame;
    EXPECT_EQ(record(), (rt::json::Value{{"at", record()["at"]},
                                         {"kind", "activate"},
                                         {"item", "com.c.C"},
                                         {"outcome", "clicked"},
                                         {"wasTucked", false},
                                         {"menuBarCameBack", true},
                                         {"x", c.midX()},
                                         {"y", c.midY()}}));
    EXPECT_FALSE(bar->engine->isRevealed());
}

TEST_F(ClassicActivation, ATuckedAlwaysHiddenItemIsRevealedWithEveryLaneFirst) {
    make();
    ASSERT_FALSE(bar->visible("com.a.A"));
    activate("com.a.A", ClickKind::option);
    EXPECT_TRUE(bar->engine->isRevealed());
    const auto reveal = bar->eventsOfKind("reveal").back();
    EXPECT_EQ(reveal["reason"], "activate");
    EXPECT_EQ(reveal["includingAlwaysHidden"], true);

    const auto clicks = bar->world->interaction().clicks();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].owner, bar->world->applications().pidOf("com.a.A"));
    EXPECT_EQ(clicks[0].flags, platform::eventFlags::alternate);
    EXPECT_EQ(record()["wasTucked"], true);
    // The point comes from the frame read after the reveal.
    EXPECT_EQ(record()["x"], bar->placedOf("com.a.A")->globalFrame.midX());
    // The reveal is tucked away again like any other.
    bar->advance(11);
    EXPECT_FALSE(bar->engine->isRevealed());
}

TEST_F(ClassicActivation, AHiddenItemRevealsOnlyItsLaneAndARightClickCarriesNoFlags) {
    make();
    activate("com.b.B", ClickKind::right);
    EXPECT_EQ(bar->eventsOfKind("reveal").back()["includingAlwaysHidden"], false);
    const auto clicks = bar->world->interaction().clicks();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].owner, bar->world->applications().pidOf("com.b.B"));
    EXPECT_EQ(clicks[0].button, platform::MouseButton::right);
    EXPECT_EQ(clicks[0].flags, 0u);
}

TEST_F(ClassicActivation, UnknownItemsAndItemsThatNeverShowFail) {
    make();
    EXPECT_THROW(activate("com.unknown.App"), EngineError);
    EXPECT_FALSE(std::filesystem::exists(bar->dataFile("last-activate.json")));

    // Unknown to the layout, the item is revealed with the hidden lane only, so the always-hidden lane stays
    // off the screen.
    bar->loop.run(bar->engine->apply({}));
    EXPECT_THROW(activate("com.a.A"), EngineError);
    EXPECT_EQ(record(), (rt::json::Value{{"at", record()["at"]},
                                         {"kind", "activate"},
                                         {"item", "com.a.A"},
                                         {"outcome", "item never came on-screen"},
                                         {"wasTucked", true}}));
    EXPECT_TRUE(bar->world->interaction().clicks().empty());
}

TEST_F(ClassicActivation, AnAutomaticallyHiddenBarIsNudgedBackFirst) {
    make();
    bar->world->displays().setMenuBarAutoHide(true);
    bar->advance(2);
    activate("com.c.C");
    EXPECT_EQ(record()["menuBarCameBack"], true);
    ASSERT_EQ(bar->world->interaction().clicks().size(), 1u);
    EXPECT_EQ(bar->world->interaction().clicks()[0].owner, bar->world->applications().pidOf("com.c.C"));
}

TEST_F(ClassicActivation, ABarThatStaysAwayIsNudgedThreeTimesAndClickedAnyway) {
    auto scenario = fourItemBar();
    scenario.menuBar.autoHideRevealDelay = rt::seconds(100);
    make(scenario);
    bar->world->displays().setMenuBarAutoHide(true);
    bar->advance(2);
    const auto started = bar->loop.now();
    activate("com.c.C");
    EXPECT_EQ(record()["menuBarCameBack"], false);
    // Three rounds of 20 moves 60 ms apart, each followed by half a second, then the click's own pauses.
    EXPECT_GE(bar->loop.now() - started, rt::seconds(3 * (1.2 + 0.5)));
    ASSERT_EQ(bar->world->interaction().clicks().size(), 1u);
    EXPECT_EQ(bar->world->interaction().clicks()[0].item, std::nullopt);
}

}  // namespace
