#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "MenuBarEngineGoldenGate/Os27Mac.hpp"
#include "Support/EngineServicesOnSim.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::SimulatedModel;

const goldengatetest::Lanes drawnLanes{{"com.a.A"}, {"com.b.B"}, {"com.c.C", "com.d.D"}};

constexpr const char* rememberedLayout = R"([
    {"section": "alwaysHidden", "ids": [{"bundleID": "com.a.A", "ordinal": 0}]},
    {"section": "hidden", "ids": [{"bundleID": "com.b.B", "ordinal": 0}]},
    {"section": "shown", "ids": [{"bundleID": "com.c.C", "ordinal": 0}, {"bundleID": "com.d.D", "ordinal": 0}]}
])";

// The app model over the GoldenGate engine on a simulated OS-27 Mac whose bar agrees with the stored layout:
// A always hidden, B hidden, C and D shown, our spacers and icon where they were.
class AppModelOnGoldenGateEngine : public ::testing::Test, protected testsupport::LoopAndFolder {
protected:
    void SetUp() override {
        auto& world = *mac.mac->world;
        goldengatetest::rememberGoldenGatePlaces(world, scenario, drawnLanes);
        mac.realEngine = goldengate::GoldenGateEngine::make(testsupport::engineServices(mac.loop, world), {});
        mac.writeDataFile("layout.json", rememberedLayout);
        mac.writeDataFile("settings.json", "{}");
        mac.start();
        loop.advance(rt::seconds(5));
    }
    void TearDown() override { loop.runUntilIdle(); }

    bool visible(const std::string& bundleID) const {
        const auto& world = *mac.mac->world;
        const auto pid = world.applications().pidOf(bundleID);
        for (const auto& cell : world.menuBarAgent().bar(1)->cells)
            if (pid && cell.owner == *pid) return cell.visibility == sim::ItemVisibility::visible;
        return false;
    }
    MenuBarItemID id(const std::string& bundleID) {
        for (const auto& item : mac.model().items())
            if (item.id.bundleID == bundleID) return item.id;
        ADD_FAILURE() << bundleID << " was never published";
        return {};
    }

    sim::Scenario scenario = goldengatetest::os27Mac({"com.a.A", "com.b.B", "com.c.C", "com.d.D"});
    SimulatedModel mac{loop, folder.path(), nullptr, "Studio", scenario};
};

TEST_F(AppModelOnGoldenGateEngine, TheBarStartsTuckedAndAMoveIsDraggedIntoPlaceAfterTheQuietTime) {
    EXPECT_FALSE(visible("com.b.B"));
    EXPECT_TRUE(visible("com.d.D"));
    mac.model().move(id("com.d.D"), Section::hidden);
    loop.advance(rt::seconds(0.6));
    EXPECT_TRUE(visible("com.d.D"));
    loop.advance(rt::seconds(20));
    EXPECT_FALSE(visible("com.d.D"));
    EXPECT_TRUE(visible("com.c.C"));
    EXPECT_FALSE(mac.realEngine->isRearranging());
}

TEST_F(AppModelOnGoldenGateEngine, AMoveWhileSettingsIsOpenIsReconciledWhenItCloses) {
    mac.model().setSettingsOpen(true);
    mac.model().move(id("com.b.B"), Section::shown);
    loop.advance(rt::seconds(40));
    EXPECT_FALSE(visible("com.b.B"));
    mac.model().setSettingsOpen(false);
    loop.advance(rt::seconds(20));
    EXPECT_TRUE(visible("com.b.B"));
    EXPECT_FALSE(visible("com.a.A"));
}

}  // namespace
}  // namespace zorvel
