#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "MenuBarEngineClassic/SimulatedBar.hpp"
#include "ZorvelCore/Rules/TriggerCondition.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::SimulatedModel;

constexpr const char* rememberedLayout = R"([
    {"section": "alwaysHidden", "ids": [{"bundleID": "com.a.A", "ordinal": 0}]},
    {"section": "hidden", "ids": [{"bundleID": "com.b.B", "ordinal": 0}]},
    {"section": "shown", "ids": [{"bundleID": "com.c.C", "ordinal": 0}, {"bundleID": "com.d.D", "ordinal": 0}]}
])";

// Gives the model the Classic engine on its simulated Mac, whose own items come back where they were: the
// always-hidden separator right of A, the hidden one right of B, the icon right of D; the stored layout
// agrees. Then starts the model.
void startOnClassicEngine(SimulatedModel& mac, const std::string& settings = "{}") {
    auto& world = *mac.mac->world;
    classictest::rememberOwnItems(world);
    mac.realEngine = classic::ClassicEngine::make(testsupport::engineServices(mac.loop, world), {});
    mac.writeDataFile("layout.json", rememberedLayout);
    mac.writeDataFile("settings.json", settings);
    mac.start();
}

class AppModelOnClassicEngine : public ::testing::Test, protected testsupport::LoopAndFolder {
protected:
    void SetUp() override {
        startOnClassicEngine(mac);
        loop.advance(rt::seconds(5));
    }
    void TearDown() override { loop.runUntilIdle(); }

    bool visible(const std::string& bundleID) const {
        return classictest::visible(*mac.mac->world, bundleID);
    }
    std::optional<Section> laneOf(const std::string& bundleID) {
        for (const auto& item : mac.model().items())
            if (item.id.bundleID == bundleID) return item.section;
        return std::nullopt;
    }
    MenuBarItemID id(const std::string& bundleID) {
        for (const auto& item : mac.model().items())
            if (item.id.bundleID == bundleID) return item.id;
        ADD_FAILURE() << bundleID << " was never published";
        return {};
    }

    SimulatedModel mac{loop, folder.path(), nullptr, "Studio", classictest::fourItemBar()};
};

TEST_F(AppModelOnClassicEngine, TheBarStartsTuckedWithTheRememberedLanes) {
    EXPECT_EQ(laneOf("com.a.A"), Section::alwaysHidden);
    EXPECT_EQ(laneOf("com.b.B"), Section::hidden);
    EXPECT_EQ(laneOf("com.d.D"), Section::shown);
    EXPECT_FALSE(visible("com.b.B"));
    EXPECT_TRUE(visible("com.d.D"));
}

TEST_F(AppModelOnClassicEngine, AMoveReachesTheEnginesLayoutAndTheLayoutFile) {
    mac.model().move(id("com.d.D"), Section::hidden);
    loop.advance(rt::seconds(1));
    EXPECT_EQ(laneOf("com.d.D"), Section::hidden);
    EXPECT_EQ(mac.model().layoutOrder().ids(Section::hidden),
              (std::vector<MenuBarItemID>{id("com.b.B"), id("com.d.D")}));
    EXPECT_EQ(SectionLayout::fromJson(rt::json::Reader(rt::json::parse(mac.readDataFile("layout.json")))),
              mac.model().layoutOrder());
}

TEST_F(AppModelOnClassicEngine, AMoveIsReconciledAfterTheQuietTimeAndTheBarFollows) {
    mac.model().move(id("com.d.D"), Section::hidden);
    loop.advance(rt::seconds(0.6));
    EXPECT_TRUE(visible("com.d.D"));
    loop.advance(rt::seconds(20));
    EXPECT_FALSE(visible("com.d.D"));
    EXPECT_TRUE(visible("com.c.C"));
}

TEST_F(AppModelOnClassicEngine, MovesWhileSettingsIsOpenWaitForItToClose) {
    mac.model().setSettingsOpen(true);
    mac.model().move(id("com.d.D"), Section::hidden);
    loop.advance(rt::seconds(40));
    EXPECT_TRUE(visible("com.d.D"));
    mac.model().setSettingsOpen(false);
    loop.advance(rt::seconds(20));
    EXPECT_FALSE(visible("com.d.D"));
}

TEST_F(AppModelOnClassicEngine, ARevealRuleHoldsTheLanesOpenAndReleasesThem) {
    mac.model().addTrigger(TriggerRule{rt::Uuid::random(), "While A runs", true,
                                       TriggerCondition::appRunning("com.a.A"), TriggerAction::revealHidden()});
    loop.advance(rt::seconds(2));
    EXPECT_TRUE(visible("com.b.B"));
    loop.advance(rt::seconds(60));  // longer than the automatic re-hide
    EXPECT_TRUE(visible("com.b.B"));
    mac.model().deleteTrigger(mac.model().triggers().rules.front().id);
    loop.advance(rt::seconds(2));
    EXPECT_FALSE(visible("com.b.B"));
}

TEST_F(AppModelOnClassicEngine, AProfileSwitchRearrangesTheBar) {
    mac.model().saveProfileFromCurrent("As it was");
    mac.model().move(id("com.c.C"), Section::hidden);
    loop.advance(rt::seconds(20));
    ASSERT_FALSE(visible("com.c.C"));
    mac.model().switchToProfile(mac.model().profiles().profiles.front().id);
    loop.advance(rt::seconds(1));
    EXPECT_EQ(laneOf("com.c.C"), Section::shown);
    EXPECT_EQ(mac.model().layoutOrder(), mac.model().profiles().profiles.front().layout);
    // The switch asks for no run of its own: the engine's next refreshes see the drift and correct it.
    loop.advance(rt::seconds(30));
    EXPECT_TRUE(visible("com.c.C"));
    EXPECT_FALSE(visible("com.b.B"));
}

TEST(AppModelOnClassicEngines, TwoMacsOnOneCloudTakeEachOthersSetupsAndComeToRest) {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder folder;
    auto cloud = sim::Cloud::create(loop, rt::seconds(3));
    SimulatedModel studio{loop, folder.path() / "studio", cloud, "Studio", classictest::fourItemBar()};
    SimulatedModel laptop{loop, folder.path() / "laptop", cloud, "Laptop", classictest::fourItemBar()};
    startOnClassicEngine(studio, R"({"cloudSyncEnabled": true})");
    loop.advance(rt::seconds(10));
    startOnClassicEngine(laptop, R"({"cloudSyncEnabled": true})");
    loop.advance(rt::seconds(10));

    studio.model().setAutoRehide(25);
    loop.advance(rt::seconds(10));
    EXPECT_EQ(laptop.model().settings().autoRehideSeconds, 25);
    EXPECT_EQ(laptop.realEngine->autoRehideSeconds(), 25);
    laptop.model().saveProfileFromCurrent("Laptop's");
    loop.advance(rt::seconds(10));
    ASSERT_EQ(studio.model().profiles().profiles.size(), 1u);
    EXPECT_EQ(studio.model().profiles().profiles[0].name, "Laptop's");
    EXPECT_EQ(studio.model().settings().autoRehideSeconds, 25);

    testsupport::SignalCounter studioProfiles(studio.model(), &AppModel::profilesChanged);
    testsupport::SignalCounter laptopProfiles(laptop.model(), &AppModel::profilesChanged);
    loop.advance(rt::seconds(120));
    EXPECT_EQ(studioProfiles.count, 0);
    EXPECT_EQ(laptopProfiles.count, 0);
    loop.runUntilIdle();
}

}  // namespace
}  // namespace zorvel
