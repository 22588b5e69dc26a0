#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"
#include "MenuBarEngine/EngineError.hpp"
#include "Runtime/Files.hpp"

namespace goldengatetest {
namespace {

const Lanes activationLanes{{"com.a"}, {"com.h", "com.h2"}, {"com.s"}};

struct Activation : ::testing::Test {
    GoldenGateOnSim mac{activationLanes};

    void SetUp() override { mac.start(mac.wanted()); }
    rt::json::Value lastActivate() const {
        return rt::json::parse(*rt::files::read(mac.dataFolder() / "last-activate.json"));
    }
    std::vector<sim::ClickRecord> clicksOn(const std::string& bundle) const {
        std::vector<sim::ClickRecord> found;
        for (const auto& click : mac.world->interaction().clicks())
            if (click.owner == mac.world->applications().pidOf(bundle)) found.push_back(click);
        return found;
    }
    std::vector<std::string> reveals() const {
        std::vector<std::string> reasons;
        for (const auto& event : mac.events("reveal")) reasons.push_back(event["reason"]);
        return reasons;
    }
};

TEST_F(Activation, ADrawnItemIsClickedWhereItIsWithoutAReveal) {
    mac.run(mac.engine->activate(GoldenGateOnSim::idOf("com.s"), zorvel::ClickKind::left));
    ASSERT_EQ(clicksOn("com.s").size(), 1u);
    EXPECT_TRUE(reveals().empty());
    const auto record = lastActivate();
    EXPECT_EQ(record["outcome"], "clicked");
    EXPECT_EQ(record["wasTucked"], false);
    EXPECT_EQ(record["menuBarCameBack"], true);
}

TEST_F(Activation, ATuckedItemIsRevealedWithItsLaneAndClickedAtItsNewestFrame) {
    const auto before = mac.engine->lastFrames().at(GoldenGateOnSim::idOf("com.a"));
    mac.run(mac.engine->activate(GoldenGateOnSim::idOf("com.a"), zorvel::ClickKind::right));
    EXPECT_EQ(reveals(), (std::vector<std::string>{"activate"}));
    EXPECT_TRUE(mac.events("reveal").back()["includingAlwaysHidden"]);
    const auto clicks = clicksOn("com.a");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].button, platform::MouseButton::right);
    const auto record = lastActivate();
    EXPECT_EQ(record["wasTucked"], true);
    const auto newest = mac.engine->lastFrames().at(GoldenGateOnSim::idOf("com.a"));
    EXPECT_NE(newest.midX(), before.midX());
    EXPECT_DOUBLE_EQ(record["x"].get<double>(), newest.midX());

    // An item of the hidden lane comes with its lane only.
    mac.run(mac.engine->setHiddenRevealed(false, false));
    mac.run(mac.engine->activate(GoldenGateOnSim::idOf("com.h"), zorvel::ClickKind::left));
    EXPECT_FALSE(mac.events("reveal").back()["includingAlwaysHidden"]);
    EXPECT_EQ(clicksOn("com.h").size(), 1u);
}

TEST_F(Activation, AnItemTheLastScanDidNotSeeFailsAtOnceAndOneThatNeverShowsIsRecorded) {
    EXPECT_THROW(mac.run(mac.engine->activate(GoldenGateOnSim::idOf("com.unknown"), zorvel::ClickKind::left)),
                 zorvel::EngineError);
    EXPECT_TRUE(reveals().empty());

    // Its application goes away between the scan and the click: nothing is clicked.
    mac.world->applications().quit("com.h");
    EXPECT_THROW(mac.run(mac.engine->activate(GoldenGateOnSim::idOf("com.h"), zorvel::ClickKind::left)),
                 zorvel::EngineError);
    EXPECT_TRUE(mac.world->interaction().clicks().empty());

    // Wider than half the display, an item is drawn nowhere, revealed or not.
    const auto hidden = mac.world->menuBar().itemsOf(*mac.world->applications().pidOf("com.h2")).front();
    mac.world->menuBar().setLength(hidden, 900);
    mac.run(mac.engine->refresh());
    EXPECT_THROW(mac.run(mac.engine->activate(GoldenGateOnSim::idOf("com.h2"), zorvel::ClickKind::left)),
                 zorvel::EngineError);
    EXPECT_EQ(reveals(), (std::vector<std::string>{"activate"}));
    auto record = lastActivate();
    EXPECT_TRUE(record.contains("at"));
    record.erase("at");
    EXPECT_EQ(record, (rt::json::Value{{"item", "com.h2"},
                                       {"kind", "activate"},
                                       {"outcome", "item never came on-screen"},
                                       {"wasTucked", true}}));
    EXPECT_TRUE(mac.world->interaction().clicks().empty());
    EXPECT_TRUE(mac.engine->isRevealed()) << "the lanes stay revealed until the re-hide";
}

// The shown item under the camera housing: the agent lays a cell out there, but nothing can be clicked. It is
// revealed, looked for twice and recorded, and the reveal ends on its automatic re-hide all the same.
TEST(ActivationBehindTheNotch, IsNotClickedIsRecordedAndTheRevealEndsOnTime) {
    GoldenGateOnSim notched{Lanes{{"com.a"}, {"com.h"}, {"com.s"}}};
    notched.scenario.displays[0].notch = sim::DisplaySpec::Notch{1320, 1400};
    notched.start(notched.wanted());
    ASSERT_EQ(notched.drawn("com.s"), sim::ItemVisibility::inNotch);
    EXPECT_THROW(notched.run(notched.engine->activate(GoldenGateOnSim::idOf("com.s"), zorvel::ClickKind::left)),
                 zorvel::EngineError);
    EXPECT_TRUE(notched.world->interaction().clicks().empty());
    auto record = rt::json::parse(*rt::files::read(notched.dataFolder() / "last-activate.json"));
    record.erase("at");
    EXPECT_EQ(record, (rt::json::Value{{"item", "com.s"},
                                       {"kind", "activate"},
                                       {"outcome", "item never came on-screen"},
                                       {"wasTucked", true}}));
    ASSERT_TRUE(notched.engine->isRevealed());
    notched.loop.advance(rt::seconds(10));
    EXPECT_FALSE(notched.engine->isRevealed());
}

}  // namespace
}  // namespace goldengatetest
