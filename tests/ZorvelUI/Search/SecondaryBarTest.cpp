#include "ZorvelUI/Search/SecondaryBar.hpp"

#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"
#include "ZorvelUI/Search/SecondaryBarPlacement.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using platform::Point;
using platform::Rect;
using testsupport::barItem;

platform::Screen screen(Rect frame, double menuBar = 24) {
    platform::Screen s;
    s.frame = frame;
    s.visibleFrame = Rect::make(frame.minX(), frame.minY(), frame.width(), frame.height() - menuBar);
    return s;
}

struct PlacementCase {
    const char* name;
    std::optional<Rect> anchor;
    bool mainScreen;
    Point expected;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

// A 200 x 40 bar on a laptop (0, 0, 1512, 982) with a second display to its right (1512, 0, 300, 900).
TEST_P(Placement, CentredUnderTheAnchorAndKeptInsideTheScreen) {
    const auto& c = GetParam();
    const std::vector screens{screen(Rect::make(0, 0, 1512, 982)), screen(Rect::make(1512, 0, 150, 900))};
    const auto origin = SecondaryBarPlacement::origin({200, 40}, c.anchor, screens,
                                                      c.mainScreen ? std::optional(screens[0]) : std::nullopt);
    ASSERT_TRUE(origin);
    EXPECT_EQ(*origin, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    ::testing::Values(
        PlacementCase{"UnderTheIcon", Rect::make(1000, 958, 24, 24), true, {912, 914}},
        PlacementCase{"NearTheLeftEdge", Rect::make(10, 958, 24, 24), true, {8, 914}},
        PlacementCase{"NearTheRightEdge", Rect::make(1480, 958, 24, 24), true, {1304, 914}},
        PlacementCase{"NoAnchorUnderTheMainScreensRightEnd", std::nullopt, true, {1304, 914}},
        PlacementCase{"OnNoScreenStillCentredOnTheMainScreen", Rect::make(5000, 958, 24, 24), true, {1304, 914}},
        PlacementCase{"ScreenNarrowerThanTheBarKeepsTheLeftEdge", Rect::make(1600, 876, 24, 24), false,
                      {1520, 832}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Placement, WithoutAMainScreenTheBarStaysWhereItWas) {
    EXPECT_EQ(SecondaryBarPlacement::origin({200, 40}, std::nullopt, {}, std::nullopt), std::nullopt);
}

struct FakePanel : SecondaryBarPanel {
    platform::Size setContent(SecondaryBarContent&) override { return {200, 40}; }
    void moveTo(Point bottomLeft) override { frameNow.origin = bottomLeft; }
    Rect frame() const override { return frameNow; }
    void orderFront() override { front = true; }
    void orderOut() override { front = false; }
    Rect frameNow = Rect::make(0, 0, 200, 40);
    bool front = false;
};

sim::Scenario laptopWithFinderInFront() {
    sim::Scenario scenario;
    scenario.displays.push_back({});
    sim::ApplicationSpec finder;
    finder.bundleIdentifier = "com.apple.finder";
    finder.name = "Finder";
    finder.frontmost = true;
    scenario.applications.push_back(finder);
    return scenario;
}

class SecondaryBarOnMac : public ::testing::Test, protected testsupport::LoopAndFolder, public testsupport::SimulatedModel {
protected:
    SecondaryBarOnMac()
        : SimulatedModel(LoopAndFolder::loop, folder.path(), nullptr, "Studio", laptopWithFinderInFront()) {
        stateFolder = folder.path() / "state";
        std::filesystem::create_directories(stateFolder);
        makeRealSecondaryBar = [this](std::weak_ptr<AppModel> model) {
            bar = SecondaryBar::make({.monitors = mac->world->eventMonitors(),
                                      .screens = mac->world->screens(),
                                      .self = mac->world->applications().thisProcess(),
                                      .stateFolder = stateFolder,
                                      .barColour = [this] { return sample; },
                                      .makePanel = [this] {
                                          auto made = std::make_unique<FakePanel>();
                                          panel = made.get();
                                          return made;
                                      }},
                                     std::move(model));
            return bar;
        };
        engine->icon = Rect::make(1000, 958, 24, 24);
        auto titled = barItem("com.left", Section::hidden, 40);
        titled.id.title = "Left One";
        engine->publish({barItem("com.right", Section::hidden, 300), titled, barItem("com.always", Section::alwaysHidden, 90),
                         barItem("com.shown", Section::shown, 500)});
        start();
    }
    using testsupport::LoopAndFolder::loop;
    rt::json::Value state() const {
        return rt::json::parse(rt::files::read(stateFolder / "secondary-bar.json").value_or("null"));
    }
    // Where a point of the bar's frame (screen space) is for the person (display space).
    Point personPoint(Point screenPoint) const {
        return {screenPoint.x, mac->world->displays().primaryDisplayHeight() - screenPoint.y};
    }
    void settle() { loop.runUntilIdle(); }

    std::filesystem::path stateFolder;
    std::optional<std::string> sample;
    std::shared_ptr<SecondaryBar> bar;
    FakePanel* panel = nullptr;
};

TEST_F(SecondaryBarOnMac, TheStateFileFollowsEveryShowRefreshAndClose) {
    model().toggleSecondaryBar(false);
    ASSERT_TRUE(bar && bar->isVisible());
    EXPECT_TRUE(panel->front);
    EXPECT_EQ(panel->frameNow.origin, (Point{912, 914}));
    auto written = state();
    EXPECT_EQ(written["visible"], true);
    EXPECT_EQ(written["includesAlwaysHidden"], false);
    EXPECT_EQ(written["items"], (rt::json::Value{"Left One", "right"}));
    EXPECT_EQ(written["frame"], (rt::json::Value{912, 914, 200, 40}));

    engine->publish({barItem("com.right", Section::hidden, 300)});
    settle();
    EXPECT_EQ(state()["items"], rt::json::Value{"right"});

    model().toggleSecondaryBar(false);
    written = state();
    EXPECT_EQ(written["visible"], false);
    EXPECT_EQ(written["items"], rt::json::Value::array());
    EXPECT_EQ(written["frame"], (rt::json::Value{912, 914, 200, 40}));  // the last frame
    EXPECT_FALSE(panel->front);
}

TEST_F(SecondaryBarOnMac, NothingHiddenStillOpensAndSaysSo) {
    engine->publish({barItem("com.shown", Section::shown, 500)});
    settle();
    model().toggleSecondaryBar(true);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->content().emptyText(), "Nothing hidden");
    EXPECT_EQ(state()["visible"], true);
    EXPECT_EQ(state()["includesAlwaysHidden"], true);
    EXPECT_EQ(state()["items"], rt::json::Value::array());
}

TEST_F(SecondaryBarOnMac, AClickInAnotherAppClosesItAndOneInsideTheBarDoesNot) {
    model().toggleSecondaryBar(false);
    mac->world->person().clickAt(personPoint({1000, 930}));  // inside the bar's frame
    settle();
    EXPECT_TRUE(bar->isVisible());
    mac->world->person().clickAt({700, 500}, platform::MouseButton::right);
    settle();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(state()["visible"], false);
}

TEST_F(SecondaryBarOnMac, OnlyEscapeSentToAnotherAppClosesIt) {
    model().toggleSecondaryBar(false);
    mac->world->person().pressKey(0);  // "a"
    settle();
    EXPECT_TRUE(bar->isVisible());
    mac->world->person().pressKey(SecondaryBar::escapeKey);
    settle();
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(SecondaryBarOnMac, ClicksTheAppSynthesizesItselfCloseNothing) {
    model().toggleSecondaryBar(false);
    auto events = mac->world->events();
    auto source = events->createSource(platform::EventSourceStateId::hidSystem);
    for (auto type : {platform::EventType::leftMouseDown, platform::EventType::leftMouseUp})
        events->post(platform::EventTap::hid, *events->createMouseEvent(source, type, {700, 500}, platform::MouseButton::left));
    settle();
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(SecondaryBarOnMac, ATapClosesTheBarThenOpensTheItem) {
    model().toggleSecondaryBar(false);
    clearCalls();
    bar->content().tap(0);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(state()["visible"], false);
    settle();
    EXPECT_EQ(engine->callsStartingWith("activate"), std::vector<std::string>{"activate com.left###0"});
}

TEST_F(SecondaryBarOnMac, PixelPerfectIconsTakeTheSampledColourOrDarkGrey) {
    model().setPixelPerfectIcons(true);
    model().toggleSecondaryBar(false);
    EXPECT_EQ(bar->content().barColour(), "#333333");
    model().toggleSecondaryBar(false);
    sample = "#2A3B4C";
    model().toggleSecondaryBar(false);
    EXPECT_EQ(bar->content().barColour(), "#2A3B4C");
    model().setPixelPerfectIcons(false);
    model().refreshSecondaryBar();
    EXPECT_EQ(bar->content().barColour(), "");
}

TEST_F(SecondaryBarOnMac, AStateFolderThatIsMissingIsNotMade) {
    std::filesystem::remove_all(stateFolder);
    model().toggleSecondaryBar(false);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(std::filesystem::exists(stateFolder));
}

}  // namespace
}  // namespace zorvel
