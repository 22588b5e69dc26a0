#include <gtest/gtest.h>

#include "MenuBarEngine/AXHelpers.hpp"
#include "MenuBarEngineGoldenGate/BarReader.hpp"
#include "Os27Mac.hpp"

namespace goldengatetest {
namespace {

using platform::Rect;
using zorvel::goldengate::BarCell;
namespace BarReader = zorvel::goldengate::BarReader;
using zorvel::goldengate::BarSnapshot;
using zorvel::goldengate::BarWindow;
using zorvel::goldengate::MenuExtent;

BarCell cell(double x, double width, bool chevron = false) { return {Rect::make(x, 0, width, 24), chevron, {}}; }

struct ReaderOnAMac : ::testing::Test {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    std::shared_ptr<sim::World> world;

    void make(sim::Scenario scenario) { world = sim::World::create(loop, home.path(), scenario); }
    std::optional<BarSnapshot> snapshot() {
        return BarReader::snapshot(*world->accessibilityService(), *world->workspace());
    }
    std::optional<MenuExtent> extent() {
        std::vector<Rect> screens;
        for (const auto& screen : world->screens()->screens()) screens.push_back(screen.frame);
        return BarReader::frontmostMenuExtent(*world->accessibilityService(), *world->workspace(), screens);
    }
    void setLength(const std::string& bundle, double length) {
        world->menuBar().setLength(world->menuBar().itemsOf(*world->applications().pidOf(bundle)).at(0), length);
    }
};

TEST_F(ReaderOnAMac, ReadsEveryDisplaysBarWithItsCellsOwnersAndChevron) {
    make(os27Mac({"com.a", "com.b"}, 1000));
    // com.a reaches into the laptop's menus and folds behind the chevron there; on the side display com.b is
    // too wide to be drawn and com.a fits.
    setLength("com.b", 700);
    setLength("com.a", 400);
    auto bars = snapshot();
    ASSERT_TRUE(bars);
    ASSERT_EQ(bars->windows.size(), 2u);
    const auto& laptop = bars->windows[0];
    EXPECT_EQ(laptop.frame, Rect::make(0, 0, 1512, 37));
    ASSERT_EQ(laptop.cells.size(), 4u);  // a, the chevron, b and Control Center
    EXPECT_EQ(laptop.cells[0].owner, "com.a");
    EXPECT_TRUE(laptop.cells[1].isOverflowChevron);
    EXPECT_FALSE(laptop.cells[1].owner);
    EXPECT_EQ(laptop.cells[2].owner, "com.b");
    EXPECT_TRUE(laptop.showsChevron());
    EXPECT_FALSE(laptop.draws(laptop.cells[0].frame.midX(), 3)) << "folded";
    EXPECT_TRUE(laptop.draws(laptop.cells[2].frame.midX(), 3));
    EXPECT_FALSE(bars->windows[1].showsChevron());
    EXPECT_TRUE(bars->drawsOnDisplay(2512 - 66 - 416 / 2, 1512, 2512));

    auto menus = extent();
    ASSERT_TRUE(menus);
    EXPECT_EQ(*menus, (MenuExtent{504, 144, 0}));
}

TEST_F(ReaderOnAMac, WithoutTrustOrWithoutTheAgentNothingIsRead) {
    auto scenario = os27Mac({"com.a"});
    scenario.faults.accessibilityUntrusted = true;
    make(scenario);
    EXPECT_FALSE(snapshot());
    EXPECT_FALSE(extent());
    EXPECT_TRUE(zorvel::AX::extrasItems(*world->accessibilityService(), *world->applications().pidOf("com.a")).empty());

    auto before27 = os27Mac({"com.a"});
    before27.thisProcess.osVersion = {26, 4, 0};
    make(before27);
    EXPECT_FALSE(snapshot()) << "no menu-bar agent runs";
    EXPECT_TRUE(extent()) << "the frontmost application's menus are there on every version";
}

TEST_F(ReaderOnAMac, OnlyWindowsShapedLikeABarAreBars) {
    struct Case {
        double width;
        double thickness;
        bool bar;
    } cases[] = {{200, 24, false}, {200.5, 24, true}, {1000, 60, false}, {1000, 59.9, true}};
    for (const auto& c : cases) {
        auto scenario = os27Mac({});
        scenario.displays[0].frame = Rect::make(0, 0, c.width, 600);
        scenario.displays[0].menuBarThickness = c.thickness;
        make(scenario);
        EXPECT_EQ(snapshot()->windows.size(), c.bar ? 1u : 0u) << c.width << " x " << c.thickness;
    }
}

TEST(BarWindow, DrawsOnlyNonChevronCellsRightOfEveryChevron) {
    const BarWindow plain{Rect::make(0, 0, 1000, 24), {cell(480, 40), cell(520, 30)}};
    EXPECT_TRUE(plain.draws(503, 3));
    EXPECT_FALSE(plain.draws(504, 3));
    // A chevron ending at 500: a cell centred at 500 is folded, one at 500.5 drawn.
    const BarWindow folded{Rect::make(0, 0, 1000, 24), {cell(480, 40), cell(474, 26, true), cell(480.5, 40)}};
    EXPECT_FALSE(folded.draws(500, 0.1));
    EXPECT_TRUE(folded.draws(500.5, 0.1));
    EXPECT_FALSE(BarWindow({Rect{}, {cell(490, 20, true)}}).draws(500, 3)) << "the chevron itself never counts";
}

TEST(BarSnapshot, MatchesWindowsToADisplayWithin2PointsAndDropsRepeatedReports) {
    const BarWindow near{Rect::make(1.9, 0, 1000, 24), {cell(10, 20)}};
    const BarWindow off{Rect::make(2, 0, 1000, 24), {}};
    const BarSnapshot bars{{near, off}};
    EXPECT_EQ(bars.windowsOnDisplay(0, 1000).size(), 1u);

    struct Case {
        const char* name;
        std::vector<BarCell> second;
        std::size_t distinct;
    } cases[] = {{"one point off in place and width", {cell(11, 21), cell(101, 29)}, 1},
                 {"one and a half points off", {cell(11.5, 20), cell(100, 30)}, 2},
                 {"another number of cells", {cell(10, 20)}, 2},
                 {"a chevron where a cell was", {cell(10, 20, true), cell(100, 30)}, 2}};
    for (const auto& c : cases) {
        const BarSnapshot twice{{BarWindow{Rect::make(0, 0, 1000, 24), {cell(10, 20), cell(100, 30)}},
                                 BarWindow{Rect::make(0.5, 0, 1000, 24), c.second}}};
        auto distinct = twice.distinctWindowsOnDisplay(0, 1000);
        EXPECT_EQ(distinct.size(), c.distinct) << c.name;
        EXPECT_EQ(distinct.front(), twice.windows.front()) << c.name;
    }
}

TEST(BarReader, FindsTheFrontmostMenusExtentOnTheDisplayOfTheirLeftmostTitle) {
    const std::vector<Rect> screens{Rect::make(0, 0, 1512, 982), Rect::make(1512, 0, 1000, 600)};
    auto title = [](double x, double width) { return Rect::make(x, 0, width, 24); };
    struct Case {
        const char* name;
        std::vector<Rect> titles;
        std::optional<MenuExtent> extent;
    } cases[] = {
        {"only the system menu", {title(0, 44)}, std::nullopt},
        {"an application menu ending 49 points in", {title(0, 20), title(20, 29), title(49, 100)}, std::nullopt},
        {"an application menu ending 50 points in", {title(0, 20), title(20, 30), title(50, 100)},
         MenuExtent{150, 50, 0}},
        {"an application menu ending 701 points in", {title(0, 44), title(44, 657), title(701, 20)}, std::nullopt},
        {"titles on the second display", {title(1556, 100), title(1512, 44), title(1656, 60), title(2500, 40)},
         MenuExtent{204, 144, 1512}},
        {"no title with a width", {title(0, 0)}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(BarReader::extent(c.titles, screens), c.extent) << c.name;
}

}  // namespace
}  // namespace goldengatetest
