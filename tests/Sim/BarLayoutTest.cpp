#include "SimFixture.hpp"

namespace simtest {
namespace {

using platform::Rect;

class BarLayoutTest : public SimTest {};

TEST_F(BarLayoutTest, LaysOutFromTheRightEndWithSystemItemsRightmost) {
    start();
    EXPECT_EQ(order(), (std::vector<std::string>{"com.a", "com.b", "com.c", "com.apple.controlcenter"}));
    EXPECT_EQ(frameOf("com.a"), Rect::make(860, 576, 20, 24));
    EXPECT_EQ(frameOf("com.c"), Rect::make(910, 576, 40, 24));
    EXPECT_EQ(frameOf("com.apple.controlcenter"), Rect::make(950, 576, 50, 24));

    world->menuBar().setItemSpacing(4);
    EXPECT_EQ(frameOf("com.c"), Rect::make(906, 576, 40, 24));
    EXPECT_EQ(frameOf("com.a"), Rect::make(848, 576, 20, 24));
}

TEST_F(BarLayoutTest, TheSystemSpacingInEffectMovesEveryGapByItsDifferenceFromSixteenNeverBelowZero) {
    struct Case {
        std::optional<double> spacing;
        double comCMinX;  // com.c (40 wide) left of the system's item at 950
    };
    const Case cases[] = {{std::nullopt, 906}, {16, 906}, {22, 900}, {12, 910}, {2, 910}};
    start();
    world->menuBar().setItemSpacing(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing.value_or(-1));
        world->menuBar().setSystemSpacing(c.spacing);
        EXPECT_EQ(frameOf("com.c").minX(), c.comCMinX);
    }
}

TEST_F(BarLayoutTest, AMacStandsItsItemsApartByTheSystemSpacingSoEveryValueFromTwoToThirtyShows) {
    auto mac = smallMac();
    mac.menuBar = sim::MenuBarSettings{};
    start(mac);
    EXPECT_EQ(frameOf("com.c").minX(), 950 - 16 - 40);
    for (double spacing = 2; spacing <= 30; ++spacing) {
        SCOPED_TRACE(spacing);
        world->menuBar().setSystemSpacing(spacing);
        EXPECT_EQ(world->menuBar().itemGap(), spacing);
        EXPECT_EQ(frameOf("com.a").minX(), 950 - 3 * spacing - 90);
    }
}

TEST_F(BarLayoutTest, ALongerItemKeepsItsRightEdgeAndPushesItsLeftNeighboursPastTheLeftEdge) {
    start(smallMacWithLateApp());
    auto separator = world->statusBar()->statusItem(8);
    loop.advance(rt::seconds(0.2));
    world->applications().launch("com.late");
    loop.advance(rt::seconds(0.2));
    ASSERT_EQ(order(), (std::vector<std::string>{"com.late", "self", "com.a", "com.b", "com.c",
                                                 "com.apple.controlcenter"}));
    auto before = separator->button()->window()->frame;
    EXPECT_EQ(before, Rect::make(852, 576, 8, 24));

    separator->setLength(1000);

    auto after = separator->button()->window()->frame;
    EXPECT_EQ(after.maxX(), before.maxX());
    EXPECT_EQ(after.minX(), -140);
    EXPECT_EQ(frameOf("com.late"), Rect::make(-170, 576, 30, 24));
    EXPECT_EQ(world->menuBar().placed(itemOf("com.late"))->visibility, sim::ItemVisibility::offScreen);
    EXPECT_EQ(frameOf("com.a"), Rect::make(860, 576, 20, 24));

    separator->setLength(8);
    EXPECT_EQ(frameOf("com.late"), Rect::make(822, 576, 30, 24));
}

TEST_F(BarLayoutTest, SquareLengthIsAsWideAsTheBarIsThickAndZeroLengthTakesNoRoom) {
    start();
    auto icon = world->statusBar()->statusItem(platform::squareStatusItemLength);
    loop.advance(rt::seconds(0.2));
    EXPECT_EQ(icon->button()->window()->frame, Rect::make(836, 576, 24, 24));
    icon->setLength(0);
    EXPECT_EQ(icon->button()->window()->frame.width(), 0);
    EXPECT_EQ(world->menuBar().placed(itemOf("com.a"))->frame.minX(), 860);
    EXPECT_EQ(world->menuBar()
                  .placed(world->menuBar().itemsOf(world->applications().thisProcess()).at(0))
                  ->visibility,
              sim::ItemVisibility::noWidth);
}

TEST_F(BarLayoutTest, ANewItemIsSeatedAfterTheSeatingDelayAtTheLeftEnd) {
    auto scenario = smallMac();
    scenario.menuBar.seatingDelay = rt::seconds(0.5);
    start(scenario);
    auto item = world->statusBar()->statusItem(10);
    loop.advance(rt::seconds(0.49));
    EXPECT_FALSE(item->button()->window());
    loop.advance(rt::seconds(0.01));
    ASSERT_TRUE(item->button()->window());
    EXPECT_EQ(order().front(), "self");
    EXPECT_TRUE(item->button()->window()->occlusionVisible);
    EXPECT_EQ(item->button()->window()->screen->displayId, 7u);

    world->menuBar().setSeatingDelay(std::nullopt);
    auto never = world->statusBar()->statusItem(10);
    loop.advance(rt::seconds(60));
    EXPECT_FALSE(never->button()->window());
}

TEST_F(BarLayoutTest, AnAutosavedItemComesBackWhereItWasDraggedAndOthersEnterAtTheLeftEnd) {
    start();
    auto icon = world->statusBar()->statusItem(20);
    icon->setAutosaveName("icon");
    loop.advance(rt::seconds(0.2));
    // Between b (880-910) and c (910-950).
    postCommandDrag({icon->button()->window()->frame.midX(), 12}, {915, 12});
    ASSERT_EQ(order(),
              (std::vector<std::string>{"com.a", "com.b", "self", "com.c", "com.apple.controlcenter"}));

    icon.reset();
    EXPECT_EQ(order(), (std::vector<std::string>{"com.a", "com.b", "com.c", "com.apple.controlcenter"}));
    auto plain = world->statusBar()->statusItem(20);
    auto again = world->statusBar()->statusItem(20);
    again->setAutosaveName("icon");
    loop.advance(rt::seconds(0.2));
    EXPECT_EQ(order(), (std::vector<std::string>{"self", "com.a", "com.b", "self", "com.c",
                                                 "com.apple.controlcenter"}));
    EXPECT_EQ(again->button()->window()->frame.minX(), 890);
}

TEST_F(BarLayoutTest, AccessibilityFramesAndStatusItemWindowFramesAgreeOnX) {
    start();
    auto pid = *world->applications().pidOf("com.b");
    auto app = world->accessibilityService()->applicationElement(pid);
    auto bar = std::get<platform::AXElementRef>(*app->attributeValue(platform::axAttribute::extrasMenuBar));
    auto children =
        std::get<std::vector<platform::AXElementRef>>(*bar->attributeValue(platform::axAttribute::children));
    ASSERT_EQ(children.size(), 1u);
    auto position = std::get<platform::Point>(*children[0]->attributeValue(platform::axAttribute::position));
    auto size = std::get<platform::Size>(*children[0]->attributeValue(platform::axAttribute::size));
    auto window = world->menuBar().window(itemOf("com.b"));
    EXPECT_EQ(position.x, window->frame.minX());
    EXPECT_EQ(size.width, window->frame.width());
    // The top of the primary display is y 0 in global space and 600 in screen space.
    EXPECT_EQ(position.y, 0);
    EXPECT_EQ(window->frame.maxY(), 600);
}

TEST_F(BarLayoutTest, ItemsUnderTheMenusOrInTheNotchKeepTheirFramesButAreNotVisible) {
    auto scenario = smallMac();
    scenario.displays[0].notch = sim::DisplaySpec::Notch{870, 900};
    auto front = appWithItems("com.front", {});
    front.activationPolicy = platform::ActivationPolicy::regular;
    front.frontmost = true;
    front.menuWidths = {400, 420};
    auto wide = appWithItems("com.wide", {10});
    scenario.applications.insert(scenario.applications.begin(), {front, wide});
    start(scenario);
    EXPECT_EQ(world->menuBar().menusEndX(), 44 + 400 + 420);
    using Title = sim::MenuBar::MenuTitle;
    EXPECT_EQ(world->menuBar().menuTitles(), (std::vector<Title>{{44, 400}, {444, 420}}));
    using V = sim::ItemVisibility;
    EXPECT_EQ(frameOf("com.wide"), Rect::make(850, 576, 10, 24));
    EXPECT_EQ(world->menuBar().placed(itemOf("com.wide"))->visibility, V::underMenus);
    EXPECT_EQ(world->menuBar().placed(itemOf("com.a"))->visibility, V::inNotch);
    EXPECT_EQ(world->menuBar().placed(itemOf("com.b"))->visibility, V::inNotch);
    EXPECT_EQ(world->menuBar().placed(itemOf("com.c"))->visibility, V::visible);
    auto screen = world->screens()->screens().at(0);
    EXPECT_EQ(screen.auxiliaryTopLeftArea, Rect::make(0, 576, 870, 24));
    EXPECT_EQ(screen.auxiliaryTopRightArea, Rect::make(900, 576, 100, 24));
}

TEST_F(BarLayoutTest, FramesReadOneByOneFollowEveryChangeOfTheBarTheDisplayAndTheFrontmostApp) {
    auto scenario = smallMac();
    auto front = appWithItems("com.front", {});
    front.activationPolicy = platform::ActivationPolicy::regular;
    front.menuWidths = {1100};
    scenario.applications.insert(scenario.applications.begin(), front);
    start(scenario);
    using V = sim::ItemVisibility;
    EXPECT_EQ(frameOf("com.a"), Rect::make(860, 576, 20, 24));

    world->applications().quit("com.b");
    EXPECT_EQ(frameOf("com.a"), Rect::make(890, 576, 20, 24));
    world->displays().setFrame(7, Rect::make(0, 0, 1200, 600));
    EXPECT_EQ(frameOf("com.a"), Rect::make(1090, 576, 20, 24));
    EXPECT_EQ(world->menuBar().placed(itemOf("com.a"))->visibility, V::visible);
    world->applications().activate("com.front");
    EXPECT_EQ(world->menuBar().placed(itemOf("com.a"))->visibility, V::underMenus);
    world->menuBar().moveItem(itemOf("com.a"), {1180, 0});
    EXPECT_EQ(frameOf("com.a"), Rect::make(1130, 576, 20, 24));
}

}  // namespace
}  // namespace simtest
