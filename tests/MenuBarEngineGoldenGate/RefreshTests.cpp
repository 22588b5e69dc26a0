#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"
#include "Runtime/Files.hpp"

namespace goldengatetest {
namespace {

const Lanes refreshLanes{{"com.a"}, {"com.h1", "com.h2"}, {"com.s"}};

struct Refresh : ::testing::Test {
    GoldenGateOnSim mac{refreshLanes};
    std::vector<std::string> layoutChanges;

    void SetUp() { mac.launch(); }
    void watchLayout() {
        mac.engine->setOnLayoutChanged([this](const SectionLayout& layout) {
            std::string text;
            for (auto lane : {Section::shown, Section::hidden, Section::alwaysHidden}) {
                text += std::string(zorvel::rawValue(lane)) + ":";
                for (const auto& id : layout.ids(lane)) text += id.bundleID + " ";
            }
            layoutChanges.push_back(text);
        });
    }
    bool stored(const std::string& bundle) const {
        return mac.engine->storedLayout().section(GoldenGateOnSim::idOf(bundle)).has_value();
    }
    const MenuBarItem* published(const std::string& bundle) const {
        for (const auto& item : mac.published.back())
            if (item.id.bundleID == bundle) return &item;
        return nullptr;
    }
    void addApp(const std::string& bundle, bool running, bool installed = true) {
        auto app = mac.scenario.applications.back();  // Control Center's shape, made a plain app
        app.bundleIdentifier = bundle;
        app.name = bundle;
        app.system = false;
        app.running = running;
        app.installed = installed;
        mac.world->applications().add(app, true);
    }
};

TEST_F(Refresh, LanesComeFromTheStoredLayoutAndOnlyUnplacedItemsTakeThemFromWhereTheyAreDrawn) {
    // com.s is stored hidden though drawn in the shown lane; the others are unplaced.
    SectionLayout layout;
    layout.sections[Section::hidden] = {GoldenGateOnSim::idOf("com.s")};
    mac.run(mac.engine->apply(layout));
    EXPECT_EQ(published("com.s")->section, Section::hidden);
    EXPECT_EQ(published("com.h1")->section, Section::hidden);
    EXPECT_EQ(published("com.a")->section, Section::alwaysHidden);
    EXPECT_EQ(mac.engine->lastFrames().size(), 5u) << "four applications' items and Control Center's";
}

TEST_F(Refresh, StoredItemsOfStoppedApplicationsArePublishedAsPlaceholdersOncePerOrdinal) {
    addApp("com.stopped", false);
    SectionLayout layout;
    auto first = GoldenGateOnSim::idOf("com.stopped");
    first.title = "Weather";
    auto twin = first;
    twin.axIdentifier = "other";
    auto running = GoldenGateOnSim::idOf("com.s");
    running.ordinal = 7;  // an item com.s does not show now
    layout.sections[Section::hidden] = {first, twin, running};
    mac.run(mac.engine->apply(layout));
    std::vector<MenuBarItem> placeholders;
    for (const auto& item : mac.published.back())
        if (item.isDormant) placeholders.push_back(item);
    ASSERT_EQ(placeholders.size(), 1u);
    EXPECT_EQ(placeholders[0].appName, "Weather");
    EXPECT_EQ(placeholders[0].pid, 0);
    EXPECT_EQ(placeholders[0].section, Section::hidden);
    EXPECT_EQ(placeholders[0].frame, platform::Rect{});
}

TEST_F(Refresh, TheFirstPassReportsTheNormalisedLayoutAndTheOtherManagersItemsLeaveIt) {
    watchLayout();
    mac.run(mac.engine->refresh());
    mac.run(mac.engine->refresh());
    EXPECT_EQ(layoutChanges.size(), 1u) << "reported once even though nothing changed";

    SectionLayout layout;
    layout.sections[Section::hidden] = {GoldenGateOnSim::idOf("com.surteesstudios.Bartender"),
                                        GoldenGateOnSim::idOf("com.h1"), GoldenGateOnSim::idOf("pid:812")};
    mac.run(mac.engine->apply(layout));
    EXPECT_EQ(layoutChanges[1], "shown:hidden:com.surteesstudios.Bartender com.h1 pid:812 alwaysHidden:")
        << "apply reports the layout as passed";
    EXPECT_EQ(layoutChanges.back(), "shown:hidden:com.h1 alwaysHidden:");
}

TEST_F(Refresh, AnApplicationLeavesTheLayoutOnlyOnceItHasStayedUninstalledForAMinute) {
    addApp("com.gone", false);
    SectionLayout layout;
    layout.sections[Section::shown] = {GoldenGateOnSim::idOf("com.gone")};
    mac.run(mac.engine->apply(layout));
    mac.world->applications().setInstalled("com.gone", false);
    mac.run(mac.engine->refresh());
    mac.loop.advance(rt::seconds(50));
    mac.run(mac.engine->refresh());
    EXPECT_TRUE(stored("com.gone")) << "one failed look-up forgets nothing";

    // Installed again meanwhile: asked again, and kept for good.
    mac.world->applications().setInstalled("com.gone", true);
    mac.loop.advance(rt::seconds(20));
    mac.run(mac.engine->refresh());
    mac.world->applications().setInstalled("com.gone", false);
    mac.loop.advance(rt::seconds(120));
    mac.run(mac.engine->refresh());
    EXPECT_TRUE(stored("com.gone"));

    addApp("com.removed", false, false);
    layout.sections[Section::shown].push_back(GoldenGateOnSim::idOf("com.removed"));
    mac.run(mac.engine->apply(layout));
    mac.loop.advance(rt::seconds(61));
    mac.run(mac.engine->refresh());
    EXPECT_FALSE(stored("com.removed"));
    EXPECT_TRUE(stored("com.gone"));
}

TEST_F(Refresh, AnOlderPassThatFinishesAfterANewerOneHasBeenAppliedPublishesNothing) {
    mac.world->faults().captureLatency = rt::seconds(1);
    mac.engine->setCaptureEnabled(true);
    auto slow = rt::spawn(mac.loop, mac.engine->refresh());
    mac.loop.advance(rt::seconds(0.1));  // waiting for its captures
    mac.world->applications().quit("com.h2");
    mac.engine->setCaptureEnabled(false);
    mac.run(mac.engine->refresh());
    EXPECT_FALSE(published("com.h2"));
    const auto publications = mac.published.size();
    mac.loop.advance(rt::seconds(20));  // every capture of the older pass takes a second
    ASSERT_TRUE(slow.isFinished());
    EXPECT_EQ(mac.published.size(), publications);
    EXPECT_FALSE(mac.engine->lastFrames().contains(GoldenGateOnSim::idOf("com.h2")));
}

TEST_F(Refresh, ItemsUnderTheNotchAreFlaggedAndCapturedPicturesComeWithCaptureOn) {
    mac.scenario.displays[0].notch = sim::DisplaySpec::Notch{1320, 1400};
    mac.world.reset();
    mac.launch();
    mac.engine->setCaptureEnabled(true);
    EXPECT_TRUE(mac.engine->capabilities().contains(zorvel::EngineCapabilities::captureImages));
    mac.run(mac.engine->refresh());
    EXPECT_TRUE(published("com.s")->isNotchObscured);
    EXPECT_FALSE(published("com.h1")->isNotchObscured);
    EXPECT_TRUE(published("com.s")->capturedImage);
    mac.engine->setCaptureEnabled(false);
    mac.run(mac.engine->refresh());
    EXPECT_FALSE(published("com.s")->capturedImage);
    EXPECT_EQ(mac.engine->capabilities().rawValue(), 43);
}

TEST_F(Refresh, AnUnplacedItemIsAdoptedOnTheSecondCalmScanThatDrawsItInOneLane) {
    mac.run(mac.engine->start());
    mac.loop.advance(rt::seconds(16));  // calm: past the launch's tuck, churn and display quiet
    const auto stored = [&] { return mac.engine->storedLayout().section(GoldenGateOnSim::idOf("com.s")); };
    mac.run(mac.engine->refresh());
    EXPECT_FALSE(stored());
    mac.run(mac.engine->refresh());
    EXPECT_EQ(stored(), Section::shown);
    EXPECT_EQ(mac.engine->storedLayout().section(GoldenGateOnSim::idOf("com.h1")), Section::hidden);
    auto adopted = mac.log("reconcile-log.jsonl", "adopt");
    ASSERT_EQ(adopted.size(), 4u);
    EXPECT_EQ(adopted[0]["reason"], "never assigned; recorded where macOS put it");
}

TEST_F(Refresh, AnApplicationThatChurnsIdentitiesIsNotAdopted) {
    mac.run(mac.engine->start());
    mac.loop.advance(rt::seconds(16));
    // com.s shows its item under a new identifier at every scan.
    int round = 0;
    auto churn = [&] {
        auto pid = *mac.world->applications().pidOf("com.s");
        mac.world->menuBar().withItem(mac.world->menuBar().itemsOf(pid).at(0),
                                      [&](sim::BarItem& item) { item.blueprint.identifier = "id" + std::to_string(++round); });
    };
    for (int scan = 0; scan < 4; ++scan) {
        churn();
        mac.run(mac.engine->refresh());
    }
    for (auto lane : {Section::shown, Section::hidden, Section::alwaysHidden})
        for (const auto& id : mac.engine->storedLayout().ids(lane)) EXPECT_NE(id.bundleID, "com.s");
    EXPECT_EQ(mac.engine->storedLayout().section(GoldenGateOnSim::idOf("com.h1")), Section::hidden);
    auto diagnostics = rt::json::parse(*rt::files::read(mac.dataFolder() / "diagnostics.json"));
    EXPECT_EQ(diagnostics["identityChurn"][0]["bundleID"], "com.s");

    // It keeps its last identity: once the others are two minutes old it churns no more and is adopted.
    auto adoptedS = [&] {
        for (auto lane : {Section::shown, Section::hidden, Section::alwaysHidden})
            for (const auto& id : mac.engine->storedLayout().ids(lane))
                if (id.bundleID == "com.s") return true;
        return false;
    };
    for (int scan = 0; scan < 3; ++scan) {
        mac.loop.advance(rt::seconds(30));
        mac.run(mac.engine->refresh());
    }
    EXPECT_FALSE(adoptedS()) << "still within the window";
    for (int scan = 0; scan < 3 && !adoptedS(); ++scan) {
        mac.loop.advance(rt::seconds(30));
        mac.run(mac.engine->refresh());
    }
    EXPECT_TRUE(adoptedS());
    diagnostics = rt::json::parse(*rt::files::read(mac.dataFolder() / "diagnostics.json"));
    EXPECT_TRUE(diagnostics["identityChurn"].empty());
}

}  // namespace
}  // namespace goldengatetest
