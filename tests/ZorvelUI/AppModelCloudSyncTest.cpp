#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::SignalCounter;
using testsupport::SimulatedModel;

constexpr const char* syncOn = R"({"cloudSyncEnabled": true})";

// Two Macs signed in to one iCloud account.
class AppModelCloudSync : public ::testing::Test {
protected:
    AppModelCloudSync() {
        studio.writeDataFile("settings.json", syncOn);
        laptop().writeDataFile("settings.json", syncOn);
    }
    std::optional<SyncedBundle> inCloud() const {
        auto value = cloud->value(std::string(CloudSync::key));
        if (!value) return std::nullopt;
        return SyncedBundle::decode(value->bytes);
    }
    void settle() { loop.advance(rt::seconds(10)); }
    SimulatedModel& laptop() { return *laptop_; }
    // The laptop's app quits (its stores written) and is started again on the same Mac.
    void quitLaptop() {
        laptop().model().flushStoresForTermination(1.0);
        laptop_.reset();
        loop.runUntilIdle();
    }
    void relaunchLaptop() {
        laptop_ = makeLaptop();
        laptop().start();
    }
    SettingsBundle importedSetup() const {
        Settings settings;
        settings.autoRehideSeconds = 99;
        return SettingsBundle(std::nullopt, settings, SectionLayout{}, ProfileSet{}, TriggerSet{});
    }

    rt::VirtualLoop loop;
    testsupport::TemporaryFolder folder;
    std::shared_ptr<sim::Cloud> cloud = sim::Cloud::create(loop, rt::seconds(3));
    SimulatedModel studio{loop, folder.path() / "studio", cloud, "Studio"};

private:
    std::unique_ptr<SimulatedModel> makeLaptop() {
        return std::make_unique<SimulatedModel>(loop, folder.path() / "laptop", cloud, "Laptop");
    }
    std::unique_ptr<SimulatedModel> laptop_ = makeLaptop();
};

TEST_F(AppModelCloudSync, EachMacTakesTheOthersChangesAndTheyComeToRest) {
    studio.start();
    settle();
    ASSERT_TRUE(inCloud());  // the store was empty: the first Mac pushed its setup
    EXPECT_EQ(inCloud()->deviceName, "Studio");
    laptop().start();
    settle();

    studio.model().setAutoRehide(42);
    settle();
    EXPECT_EQ(laptop().model().settings().autoRehideSeconds, 42);
    EXPECT_EQ(laptop().model().lastCloudSyncNote(), "Updated from Studio.");
    EXPECT_EQ(laptop().engine->autoRehideSeconds(), 42);

    laptop().model().setRevealOnHover(true);
    settle();
    EXPECT_TRUE(studio.model().settings().revealOnHover);
    EXPECT_EQ(studio.model().settings().autoRehideSeconds, 42);
    EXPECT_EQ(studio.model().lastCloudSyncNote(), "Updated from Laptop.");

    // Nothing more travels back and forth.
    SignalCounter studioChanges(studio.model(), &AppModel::settingsChanged);
    SignalCounter laptopChanges(laptop().model(), &AppModel::settingsChanged);
    loop.advance(rt::seconds(120));
    EXPECT_EQ(studioChanges.count, 0);
    EXPECT_EQ(laptopChanges.count, 0);
    EXPECT_TRUE(inCloud()->contentEquals(studio.model().localSyncedBundle(rt::Date{})));
}

TEST_F(AppModelCloudSync, AnAdoptionBacksUpAndTakesTheLayoutThroughTheEngine) {
    studio.start();
    laptop().start();
    settle();
    MenuBarItemID item{.bundleID = "com.example.weather", .axIdentifier = std::nullopt, .title = std::nullopt, .ordinal = 0};
    studio.model().move(item, Section::hidden);
    settle();
    EXPECT_EQ(laptop().model().layoutOrder().ids(Section::hidden), std::vector<MenuBarItemID>{item});
    EXPECT_EQ(laptop().engine->applied.back().ids(Section::hidden), std::vector<MenuBarItemID>{item});
    Backups backups(ZorvelPaths::at(laptop().dataFolder()), clockOf(loop));
    for (const char* label : {"layout", "profiles", "triggers"}) EXPECT_EQ(backups.files(label).size(), 1u) << label;
}

TEST_F(AppModelCloudSync, ARefusedLayoutStillTakesTheRestAndSaysTheBarDidNotFollow) {
    studio.start();
    laptop().start();
    settle();
    laptop().engine->failApply = true;
    studio.model().setAutoRehide(7);
    settle();
    EXPECT_EQ(laptop().model().settings().autoRehideSeconds, 7);
    EXPECT_EQ(laptop().model().lastCloudSyncNote(), "Updated from Studio, but the menu bar did not follow.");
    EXPECT_EQ(laptop().events("cloud-adopt-layout-failed").size(), 1u);
}

TEST_F(AppModelCloudSync, ABundleOfANewerFormatIsNeverOverwritten) {
    cloud->writeFromElsewhere(std::string(CloudSync::key), sim::CloudValue{R"({"format": "zorvel-sync-v9"})", true});
    loop.advance(rt::seconds(5));
    studio.start();
    settle();
    EXPECT_EQ(studio.model().lastCloudSyncNote(), std::string(CloudSync::newerNote));
    EXPECT_EQ(studio.events("sync-newer-remote").size(), 1u);
    studio.model().setAutoRehide(3);
    settle();
    EXPECT_EQ(cloud->value(std::string(CloudSync::key))->bytes, R"({"format": "zorvel-sync-v9"})");
}

TEST_F(AppModelCloudSync, SyncWithoutAnAccountIsStoredAndExplained) {
    studio.writeDataFile("settings.json", "{}");
    studio.mac->cloudStore->signOut();
    studio.start();
    studio.model().setCloudSync(true);
    settle();
    EXPECT_TRUE(studio.model().settings().cloudSyncEnabled);
    EXPECT_EQ(studio.model().cloudSyncUnavailableReason(), "Sign in to iCloud in System Settings first.");
    EXPECT_FALSE(inCloud());
}

TEST_F(AppModelCloudSync, AMacRelaunchedAfterAChangeElsewhereTakesItInsteadOfPushingItsOwnSetup) {
    studio.start();
    laptop().start();
    settle();
    quitLaptop();
    studio.model().setAutoRehide(42);
    settle();

    SignalCounter studioChanges(studio.model(), &AppModel::settingsChanged);
    relaunchLaptop();
    settle();
    EXPECT_EQ(laptop().model().settings().autoRehideSeconds, 42);
    EXPECT_EQ(laptop().model().lastCloudSyncNote(), "Updated from Studio.");
    EXPECT_EQ(studioChanges.count, 0);  // nothing came back from the laptop
    EXPECT_EQ(inCloud()->settings.autoRehideSeconds, 42);
}

TEST_F(AppModelCloudSync, TurningSyncOnOnASecondMacTakesTheSetupAlreadyInTheStore) {
    laptop().writeDataFile("settings.json", R"({"autoRehideSeconds": 5})");
    studio.start();
    studio.model().setAutoRehide(42);
    laptop().start();
    settle();

    laptop().model().setCloudSync(true);
    settle();
    EXPECT_EQ(laptop().model().settings().autoRehideSeconds, 42);
    EXPECT_EQ(laptop().model().lastCloudSyncNote(), "Updated from Studio.");
    EXPECT_EQ(studio.model().settings().autoRehideSeconds, 42);
    EXPECT_EQ(inCloud()->settings.autoRehideSeconds, 42);
}

TEST_F(AppModelCloudSync, AnImportReachesTheOtherMacAndOutlivesItsNextChange) {
    studio.start();
    laptop().start();
    settle();
    loop.run(studio.model().commitImportedSetup(importedSetup()));
    settle();
    EXPECT_EQ(laptop().model().settings().autoRehideSeconds, 99);

    laptop().model().setRevealOnHover(true);
    settle();
    for (auto* mac : {&studio, &laptop()}) {
        EXPECT_EQ(mac->model().settings().autoRehideSeconds, 99);
        EXPECT_TRUE(mac->model().settings().revealOnHover);
    }
}

TEST_F(AppModelCloudSync, ABundleThatArrivesDuringAnImportGivesWayToTheImport) {
    studio.start();
    laptop().start();
    settle();
    studio.engine->applyDelay = rt::seconds(10);  // the import waits for the engine that long
    loop.schedule(rt::seconds(1), [this] { laptop().model().setRevealOnHover(true); });
    loop.run(studio.model().commitImportedSetup(importedSetup()));
    studio.engine->applyDelay = {};
    settle();
    for (auto* mac : {&studio, &laptop()}) {
        EXPECT_EQ(mac->model().settings().autoRehideSeconds, 99);
        EXPECT_FALSE(mac->model().settings().revealOnHover);  // the older change elsewhere gave way
    }
}

TEST_F(AppModelCloudSync, ABundleCarryingThisMacsOwnIdIsLeftAlone) {
    studio.start();
    settle();
    auto own = studio.model().localSyncedBundle(studio.model().currentDate());
    own.settings.autoRehideSeconds = 77;
    cloud->writeFromElsewhere(std::string(CloudSync::key), sim::CloudValue{own.encoded(), true});
    settle();
    EXPECT_EQ(studio.model().settings().autoRehideSeconds, Settings{}.autoRehideSeconds);
    EXPECT_EQ(studio.model().lastCloudSyncNote(), std::nullopt);
    EXPECT_TRUE(Backups(ZorvelPaths::at(studio.dataFolder()), clockOf(loop)).files("layout").empty());
    EXPECT_EQ(inCloud()->settings.autoRehideSeconds, 77);  // nothing pushed over it
}

TEST_F(AppModelCloudSync, ASpacingOutsideTheRangeIsHeldTheSameWayOnBothMacsAndInTheSystem) {
    studio.start();
    laptop().start();
    settle();
    studio.model().setIconSpacing(35);
    settle();
    SignalCounter studioChanges(studio.model(), &AppModel::settingsChanged);
    settle();
    for (auto* mac : {&studio, &laptop()}) {
        EXPECT_EQ(mac->model().settings().iconSpacing, SpacingController::maximum);
        EXPECT_EQ(SpacingController(mac->mac->globalPreferences).currentSpacing(), SpacingController::maximum);
    }
    EXPECT_EQ(studioChanges.count, 0);  // nothing came back to rewrite it
}

}  // namespace
}  // namespace zorvel
