#include "MenuBarEngine/ItemDiscovery.hpp"
#include "SimulatedBar.hpp"

namespace {

using namespace classictest;
using zorvel::DiscoveredItem;
using zorvel::ItemDiscovery;
using Identifiers = std::vector<std::optional<std::string>>;

TEST(ItemDiscovery, KeepsOnlyIdentifiersThatAreUniqueAndNotEmpty) {
    EXPECT_EQ(ItemDiscovery::disambiguated({"a", "a", "b", std::nullopt, "", "c"}),
              (Identifiers{std::nullopt, std::nullopt, "b", std::nullopt, std::nullopt, "c"}));
}

struct DiscoveryOnASimulatedMac : ::testing::Test {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    std::shared_ptr<sim::World> world;
    std::unique_ptr<ItemDiscovery> discovery;

    void make(sim::Scenario scenario) {
        world = sim::World::create(loop, home.path(), scenario);
        discovery = std::make_unique<ItemDiscovery>(world->accessibilityService(), world->workspace(),
                                                    world->processInfo());
    }
    std::vector<DiscoveredItem> itemsOf(const std::vector<DiscoveredItem>& all, const std::string& bundle) {
        std::vector<DiscoveredItem> matching;
        for (const auto& item : all)
            if (item.bundleID == bundle) matching.push_back(item);
        return matching;
    }
};

TEST_F(DiscoveryOnASimulatedMac, ReadsIdentityTitleAndFrameOfEveryOtherAppsItems) {
    auto scenario = fourItemBar();
    auto menus = app("com.m.Menus", {item(22.5, ""), item(22.4, "desc"), item(30, "third")});
    menus.items[0].identifier = "twin";
    menus.items[1].identifier = "twin";
    menus.items[2].identifier = "own";
    menus.items[0].title = "";
    menus.items[0].help = "helped";
    menus.items[1].title = "";
    scenario.applications.push_back(menus);
    sim::ApplicationSpec nameless;
    nameless.name = "Nameless";
    nameless.items = {item(20, "x")};
    scenario.applications.push_back(nameless);
    auto blank = app("com.z.Blank", {item(26, "")});
    blank.items[0].description.reset();
    scenario.applications.push_back(blank);
    make(scenario);
    // Our own status items are never in the result.
    auto own = world->statusBar()->statusItem(30);
    loop.advance(rt::seconds(1));

    const auto all = discovery->scan();
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].frame.minX(), all[i].frame.minX());
    for (const auto& item : all) EXPECT_NE(item.bundleID, ownBundle);

    const auto m = itemsOf(all, "com.m.Menus");
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].axIdentifier, std::nullopt);
    EXPECT_EQ(m[1].axIdentifier, std::nullopt);
    EXPECT_EQ(m[2].axIdentifier, "own");
    EXPECT_EQ(m[0].title, "helped");
    EXPECT_EQ(m[1].title, "desc");
    EXPECT_EQ(m[0].appName, "Menus");
    EXPECT_EQ((std::vector<std::int64_t>{m[0].ordinal, m[1].ordinal, m[2].ordinal}),
              (std::vector<std::int64_t>{0, 1, 2}));

    const auto pid = *world->applications().pidOf("Nameless");
    const auto n = itemsOf(all, "pid:" + std::to_string(pid));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].appName, "Nameless");
    EXPECT_EQ(itemsOf(all, "com.z.Blank")[0].title, std::nullopt);
    EXPECT_EQ(discovery->registeredApps(), 8u);
}

TEST_F(DiscoveryOnASimulatedMac, WidthsRoundHalfAwayFromZeroForPairing) {
    auto scenario = fourItemBar();
    // Two items without identifier or title, told apart only by their rounded widths.
    scenario.applications.push_back(app("com.w.Widths", {item(22.5, ""), item(22.4, "")}));
    for (auto& blueprint : scenario.applications.back().items) blueprint.description.reset();
    make(scenario);
    auto first = itemsOf(discovery->scan(), "com.w.Widths");
    ASSERT_EQ(first.size(), 2u);
    // The next scan pairs each slot by its width ("w23", "w22"), wherever the items stand.
    auto pid = *world->applications().pidOf("com.w.Widths");
    auto ids = world->menuBar().itemsOf(pid);
    world->menuBar().setLength(ids[0], 22.4);
    world->menuBar().setLength(ids[1], 22.5);
    auto second = itemsOf(discovery->scan(), "com.w.Widths");
    EXPECT_EQ(second[0].ordinal, first[1].ordinal);
    EXPECT_EQ(second[1].ordinal, first[0].ordinal);
}

TEST_F(DiscoveryOnASimulatedMac, UntrustedScansAreEmptyAndPartialScansPruneNothing) {
    auto scenario = fourItemBar();
    make(scenario);
    discovery->scan();
    EXPECT_EQ(discovery->registeredApps(), 5u);
    discovery->scan(std::set<platform::ProcessId>{*world->applications().pidOf("com.a.A")});
    EXPECT_EQ(discovery->registeredApps(), 5u);
    world->applications().quit("com.b.B");
    discovery->scan();
    EXPECT_EQ(discovery->registeredApps(), 4u);

    world->faults().accessibilityUntrusted = true;
    EXPECT_TRUE(discovery->scan().empty());
    EXPECT_EQ(discovery->registeredApps(), 4u);
}

}  // namespace
