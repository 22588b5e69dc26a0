#include "SimFixture.hpp"

#include "Sim/BarRenderer.hpp"
#include "Sim/BarReport.hpp"
#include "Sim/ProcessLauncher.hpp"

namespace simtest {
namespace {

namespace attr = platform::axAttribute;
using platform::AXElementRef;
using platform::Rect;
using V = sim::ItemVisibility;

// An OS-27 Mac with the notched laptop (menus 44-144-204-504, notch 663-849) and a 1000-point display on its
// right (its menus 1556-1656-1716-2016). Left to right: com.far (20), com.left, com.spacer, com.right (30)
// and the system's com.apple.controlcenter (50); every item is drawn 16 points wider than its length.
sim::AgentFaults with(void (*set)(sim::AgentFaults&)) {
    sim::AgentFaults faults;
    set(faults);
    return faults;
}

sim::Scenario twoDisplayMac() {
    sim::Scenario s;
    sim::DisplaySpec laptop;
    laptop.id = 1;
    laptop.name = "Laptop";
    laptop.frame = Rect::make(0, 0, 1512, 982);
    laptop.menuBarThickness = 37;
    laptop.notch = sim::DisplaySpec::Notch{663, 849};
    sim::DisplaySpec side;
    side.id = 2;
    side.name = "Side";
    side.frame = Rect::make(1512, 382, 1000, 600);  // top-aligned with the laptop
    s.displays = {laptop, side};
    s.thisProcess.osVersion = {27, 0, 0};
    auto front = appWithItems("com.front", {});
    front.activationPolicy = platform::ActivationPolicy::regular;
    front.frontmost = true;
    front.menuWidths = {100, 60, 300};
    auto system = appWithItems("com.apple.controlcenter", {50});
    system.system = true;
    s.applications = {front,
                      appWithItems("com.far", {20}),
                      appWithItems("com.left", {20}),
                      appWithItems("com.spacer", {0}),
                      appWithItems("com.right", {30}),
                      system};
    return s;
}

class MenuBarAgentTest : public SimTest {
protected:
    const sim::MenuBarAgent::Cell& cellOf(platform::DisplayId display, const std::string& app) const {
        for (const auto& cell : world->menuBarAgent().bar(display)->cells)
            if (cell.item == itemOf(app)) return cell;
        throw std::runtime_error("no cell of " + app);
    }
    V drawn(platform::DisplayId display, const std::string& app) const {
        return cellOf(display, app).visibility;
    }
    void setLength(const std::string& app, double length) { world->menuBar().setLength(itemOf(app), length); }
    AXElementRef agentElement() {
        return world->accessibilityService()->applicationElement(*world->menuBarAgent().pid());
    }
    static std::vector<AXElementRef> elements(const AXElementRef& element, std::string_view attribute) {
        return std::get<std::vector<AXElementRef>>(*element->attributeValue(attribute));
    }
    static Rect frameOf(const AXElementRef& element) {
        return {std::get<platform::Point>(*element->attributeValue(attr::position)),
                std::get<platform::Size>(*element->attributeValue(attr::size))};
    }
};

TEST_F(MenuBarAgentTest, EveryDisplayDrawsTheSameItemsByItsOwnWidthMenusAndCutLine) {
    struct Case {
        const char* name;
        double spacer;
        double left;
        V laptop[3];  // com.far, com.left, com.spacer
        V side[3];
        std::optional<Rect> laptopChevron;
        std::optional<Rect> sideChevron;
    };
    const Case cases[] = {
        {"at rest everything fits right of the menus",
         0,
         20,
         {V::visible, V::visible, V::visible},
         {V::visible, V::visible, V::visible},
         {},
         {}},
        {"a spacer over half the side display is not drawn there and takes no room",
         600,
         20,
         {V::inNotch, V::inNotch, V::visible},
         {V::visible, V::visible, V::tooWide},
         {},
         {}},
        {"an item reaching into the menus folds behind the chevron with everything left of it",
         600,
         400,
         {V::folded, V::folded, V::visible},
         {V::folded, V::folded, V::tooWide},
         Rect::make(758, 0, 26, 37),
         Rect::make(2374, 0, 26, 24)},
        {"an item reaching past the cut line is cut with everything left of it, and no chevron shows",
         600,
         700,
         {V::cut, V::cut, V::visible},
         {V::visible, V::tooWide, V::tooWide},
         {},
         {}},
    };
    start(twoDisplayMac());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLength("com.spacer", c.spacer);
        setLength("com.left", c.left);
        const char* apps[] = {"com.far", "com.left", "com.spacer"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(drawn(1, apps[i]), c.laptop[i]) << apps[i] << " on the laptop";
            EXPECT_EQ(drawn(2, apps[i]), c.side[i]) << apps[i] << " on the side display";
        }
        EXPECT_EQ(world->menuBarAgent().bar(1)->chevron, c.laptopChevron);
        EXPECT_EQ(world->menuBarAgent().bar(2)->chevron, c.sideChevron);
    }
    // The item that decides the fold or the cut, on each display, with the bars' own menus and cut lines.
    EXPECT_EQ(cellOf(1, "com.left").frame, Rect::make(68, 0, 716, 37));
    const auto& side = *world->menuBarAgent().bar(2);
    EXPECT_EQ(side.menusEnd, 2016);
    EXPECT_EQ(side.cutLine, 1656);
    EXPECT_EQ(cellOf(2, "com.far").frame, Rect::make(2364, 0, 36, 24));
    EXPECT_EQ(cellOf(2, "com.apple.controlcenter").frame, Rect::make(2446, 0, 66, 24));
}

TEST_F(MenuBarAgentTest, TheSystemSpacingInEffectSetsHowMuchWiderThanItsLengthAnItemIsDrawn) {
    start(twoDisplayMac());
    world->menuBar().setSystemSpacing(10);
    EXPECT_EQ(cellOf(1, "com.right").frame.width(), 40);
    EXPECT_EQ(cellOf(2, "com.apple.controlcenter").frame.width(), 60);
    world->menuBar().setSystemSpacing(std::nullopt);
    EXPECT_EQ(cellOf(1, "com.right").frame.width(), 46);
}

TEST_F(MenuBarAgentTest, WindowsAndExtrasFramesFollowTheMainDisplaysRowAndMayRunPastItsLeftEdge) {
    start(twoDisplayMac());
    setLength("com.spacer", 700);
    setLength("com.left", 740);
    EXPECT_EQ(world->menuBar().placed(itemOf("com.spacer"))->globalFrame, Rect::make(684, 0, 716, 37));
    EXPECT_EQ(world->menuBar().placed(itemOf("com.left"))->globalFrame, Rect::make(-72, 0, 756, 37));
    EXPECT_EQ(world->menuBar().placed(itemOf("com.left"))->visibility, V::cut);

    auto ours = world->statusBar()->statusItem(platform::squareStatusItemLength);
    loop.advance(rt::seconds(0.2));
    auto window = ours->button()->window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->frame.width(), 38) << "a square item counts 22, plus the padding";
    EXPECT_FALSE(window->occlusionVisible) << "it entered at the left end, past the cut line";
}

TEST_F(MenuBarAgentTest, TheAgentShowsItsBarsAndTheFrontmostApplicationItsMenusThroughAccessibility) {
    start(twoDisplayMac());
    setLength("com.spacer", 600);
    setLength("com.left", 400);

    auto windows = elements(agentElement(), attr::windows);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(frameOf(windows[0]), Rect::make(0, 0, 1512, 37));
    EXPECT_EQ(frameOf(windows[1]), Rect::make(1512, 0, 1000, 24));
    auto cells = elements(windows[0], attr::children);
    // Left to right: far and left folded, the chevron, spacer, right, control center.
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(std::get<std::string>(*cells[2]->attributeValue(attr::description)),
              "Show Hidden Menu Bar Items");
    EXPECT_EQ(frameOf(cells[2]), Rect::make(758, 0, 26, 37));
    EXPECT_TRUE(elements(cells[2], attr::children).empty());
    EXPECT_EQ(frameOf(cells[1]), Rect::make(368, 0, 416, 37));
    auto owner = elements(cells[3], attr::children).at(0);
    EXPECT_EQ(owner->processIdentifier(), *world->applications().pidOf("com.spacer"));
    EXPECT_EQ(frameOf(cells[3]), Rect::make(784, 0, 616, 37));
    EXPECT_EQ(cells[3]->processIdentifier(), *world->menuBarAgent().pid());

    // A cut cell is not listed, and a cell read after its item was cut is gone.
    setLength("com.left", 700);
    EXPECT_EQ(elements(windows[0], attr::children).size(), 3u);
    EXPECT_EQ(cells[0]->attributeValue(attr::position).error(), platform::AXError::invalidUIElement);
    EXPECT_TRUE(
        elements(world->accessibilityService()->applicationElement(*world->applications().pidOf("com.far")),
                 attr::windows)
            .empty());

    auto front = world->accessibilityService()->applicationElement(*world->applications().pidOf("com.front"));
    auto titles = elements(std::get<AXElementRef>(*front->attributeValue(attr::menuBar)), attr::children);
    ASSERT_EQ(titles.size(), 4u);
    EXPECT_EQ(std::get<std::string>(*titles[0]->attributeValue(attr::title)), "Apple");
    EXPECT_EQ(frameOf(titles[0]), Rect::make(0, 0, 44, 37));
    EXPECT_EQ(frameOf(titles[1]), Rect::make(44, 0, 100, 37));
    auto far = world->accessibilityService()->applicationElement(*world->applications().pidOf("com.far"));
    EXPECT_EQ(far->attributeValue(attr::menuBar).error(), platform::AXError::noValue);
}

TEST_F(MenuBarAgentTest, ClicksAndDragsHitTheDrawnCellsOfEveryDisplay) {
    start(twoDisplayMac());
    setLength("com.spacer", 600);
    postClick({2346, 10}, platform::MouseButton::left);
    EXPECT_EQ(world->interaction().clicks().back().item, itemOf("com.far"));
    postClick({1300, 10}, platform::MouseButton::left);
    EXPECT_EQ(world->interaction().clicks().back().item, itemOf("com.spacer"));

    // Dropped on the side display after com.left, where the spacer takes no room: right of com.left is left
    // of the spacer.
    postCommandDrag({2423, 10}, {2390, 10});
    EXPECT_EQ(order(), (std::vector<std::string>{"com.far", "com.left", "com.right", "com.spacer",
                                                 "com.apple.controlcenter"}));
    // A folded item cannot be hit.
    setLength("com.left", 400);
    postClick({500, 10}, platform::MouseButton::left);
    EXPECT_FALSE(world->interaction().clicks().back().item);
}

TEST_F(MenuBarAgentTest, EachDisplaysPictureComposesTheBarItsAgentDraws) {
    start(twoDisplayMac());
    setLength("com.spacer", 600);
    setLength("com.left", 400);
    sim::BarRenderer renderer(*world);
    auto glyphAt = [](const platform::ImageRef& picture, double localX) {
        return picture->pixel(static_cast<int>(localX * 2), 12 * 2) != sim::BarRenderer::barColor;
    };
    auto laptop = renderer.display(1);
    auto side = renderer.display(2);
    EXPECT_TRUE(glyphAt(laptop, 771)) << "the chevron";
    EXPECT_FALSE(glyphAt(laptop, 576)) << "com.left, folded";
    EXPECT_TRUE(glyphAt(laptop, 1423)) << "com.right";
    EXPECT_TRUE(glyphAt(side, 2423 - 1512)) << "com.right on the side display";
    EXPECT_FALSE(glyphAt(side, 2192 - 1512)) << "com.left, folded there too";
}

TEST_F(MenuBarAgentTest, TheBarReportListsEachDisplaysDrawnBar) {
    start(twoDisplayMac());
    setLength("com.spacer", 600);
    setLength("com.left", 400);
    auto report = sim::BarReport::text(*world);
    EXPECT_NE(report.find(
                  "Laptop, 1512 x 982, menu bar 37 pt, notch 663 to 849, menus end at 504, cut line at 144"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Side, 1000 x 600, menu bar 24 pt, menus end at 2016, cut line at 1656"),
              std::string::npos);
    EXPECT_NE(report.find("chevron"), std::string::npos);
    EXPECT_NE(report.find("too wide"), std::string::npos);
    auto json = sim::BarReport::json(*world);
    EXPECT_EQ(json["displays"].size(), 2u);
}

TEST_F(MenuBarAgentTest, TheAgentsFaultsMisdrawAndMisreportTheBarsOfTheDisplaysTheyName) {
    start(twoDisplayMac());
    setLength("com.spacer", 600);
    setLength("com.left", 700);  // the laptop cuts com.far and com.left; the side display draws com.far
    auto ours = world->statusBar()->statusItem(10);
    ours->setAutosaveName("ours");
    loop.advance(rt::seconds(0.2));
    auto windows = [&] { return elements(agentElement(), attr::windows); };
    auto ourCell = [&](platform::DisplayId display) {
        for (const auto& cell : world->menuBarAgent().bar(display)->cells)
            if (cell.owner == world->applications().thisProcess()) return cell;
        throw std::runtime_error("no cell of ours");
    };
    struct Case {
        const char* name;
        sim::AgentFaults faults;
        std::function<void()> expect;
    };
    const Case cases[] = {
        {"no faults",
         {},
         [&] {
             EXPECT_EQ(drawn(1, "com.left"), V::cut);
             EXPECT_EQ(windows().size(), 2u);
         }},
        {"a leaking bar keeps drawing the rightmost cut item", with([](sim::AgentFaults& f) {
             f.leakedCells = {{1, 1}};
         }),
         [&] {
             EXPECT_EQ(drawn(1, "com.left"), V::visible);
             EXPECT_EQ(drawn(1, "com.far"), V::cut);
             EXPECT_EQ(drawn(2, "com.left"), V::tooWide);
         }},
        {"an unplanned chevron folds where the bar should cut",
         with([](sim::AgentFaults& f) { f.unplannedChevron = {1}; }),
         [&] {
             EXPECT_EQ(drawn(1, "com.left"), V::folded);
             EXPECT_TRUE(world->menuBarAgent().bar(1)->chevron);
             EXPECT_FALSE(world->menuBarAgent().bar(2)->chevron);
         }},
        {"a missing item is neither drawn nor listed, and takes no room", with([](sim::AgentFaults& f) {
             f.missingItems = {{2, {"ours"}}};
         }),
         [&] {
             EXPECT_EQ(ourCell(2).visibility, V::noWidth);
             EXPECT_EQ(ourCell(2).frame.width(), 0);
             EXPECT_EQ(elements(windows()[1], attr::children).size(), 3u);  // far, right, control center
             EXPECT_EQ(ourCell(1).visibility, V::cut) << "the laptop lays it out as before";
         }},
        {"lost applications are not drawn there", with([](sim::AgentFaults& f) {
             f.lostApplications = {{2, {"com.right"}}};
         }),
         [&] {
             EXPECT_EQ(drawn(2, "com.right"), V::noWidth);
             EXPECT_EQ(drawn(1, "com.right"), V::visible);
         }},
        {"a bar reported off its display's edges", with([](sim::AgentFaults& f) {
             f.barOffset = {{2, 30}};
         }),
         [&] { EXPECT_EQ(frameOf(windows()[1]), Rect::make(1542, 0, 1000, 24)); }},
        {"a bar reported twice", with([](sim::AgentFaults& f) { f.reportedTwice = {2}; }),
         [&] {
             ASSERT_EQ(windows().size(), 3u);
             EXPECT_EQ(frameOf(windows()[2]), frameOf(windows()[1]));
             EXPECT_EQ(elements(windows()[2], attr::children).size(),
                       elements(windows()[1], attr::children).size());
         }},
        {"a second report that disagrees leaves out the leftmost cell",
         with([](sim::AgentFaults& f) { f.disagreeingBar = {2}; }),
         [&] {
             ASSERT_EQ(windows().size(), 3u);
             EXPECT_EQ(elements(windows()[1], attr::children).size(), 4u);
             EXPECT_EQ(elements(windows()[2], attr::children).size(), 3u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world->setAgentFaults(c.faults);
        c.expect();
    }
}

TEST_F(MenuBarAgentTest, KillallRestartsTheAgentUnderANewProcessWhichDrawsTheLostItemsAgain) {
    start(twoDisplayMac());
    sim::AgentFaults faults;
    faults.lostApplications = {{2, {"com.right"}}};
    faults.restartTakes = rt::seconds(2);
    world->setAgentFaults(faults);
    sim::ProcessLauncher launcher(world);
    const auto before = *world->menuBarAgent().pid();
    auto outcome = launcher.run("/usr/bin/killall", {"MenuBarAgent"});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->exitStatus, 0);
    EXPECT_FALSE(world->menuBarAgent().pid()) << "gone until it runs again";
    EXPECT_EQ(launcher.run("/usr/bin/killall", {"MenuBarAgent"})->exitStatus, 1) << "no agent to kill";
    loop.advance(rt::seconds(2));
    ASSERT_TRUE(world->menuBarAgent().pid());
    EXPECT_NE(*world->menuBarAgent().pid(), before);
    EXPECT_EQ(drawn(2, "com.right"), V::visible);
    EXPECT_EQ(launcher.launches().size(), 2u);
    EXPECT_EQ(sim::ProcessLauncher().run("/usr/bin/killall", {"MenuBarAgent"})->exitStatus, 1)
        << "a launcher without a Mac";
}

TEST_F(MenuBarAgentTest, AScriptStepRestartsTheAgent) {
    auto scenario = twoDisplayMac();
    scenario.script = {{1, sim::ScriptStep::RestartMenuBarAgent{}}};
    start(scenario);
    const auto before = *world->menuBarAgent().pid();
    loop.advance(rt::seconds(1.5));
    EXPECT_FALSE(world->menuBarAgent().pid());
    loop.advance(rt::seconds(1));
    ASSERT_TRUE(world->menuBarAgent().pid());
    EXPECT_NE(*world->menuBarAgent().pid(), before);
    EXPECT_EQ(drawn(1, "com.right"), V::visible);
}

// The laptop's row, left to right, by application; the system's item left out.
std::vector<std::string> rowOf(const sim::World& world) {
    std::vector<std::string> out;
    for (const auto& slot : world.menuBar().rowOn(*world.displays().display(1)))
        if (!slot.system) out.push_back(*world.applications().byPid(slot.owner)->blueprint.bundleIdentifier);
    return out;
}

TEST_F(MenuBarAgentTest, ARestartedAgentSeatsEveryItemAgainAtThePlaceItLastSaved) {
    start(twoDisplayMac());
    setLength("com.spacer", 400);  // a length changed since an item was placed moves nothing
    // com.left goes to the right end, then com.right to the left end: com.spacer saved its place before
    // com.left stood right of it.
    world->menuBar().moveItem(itemOf("com.left"), {cellOf(1, "com.right").frame.midX() + 1, 10});
    world->menuBar().moveItem(itemOf("com.right"), {cellOf(1, "com.far").frame.midX() - 1, 10});
    using Row = std::vector<std::string>;
    ASSERT_EQ(rowOf(*world), (Row{"com.right", "com.far", "com.spacer", "com.left"}));
    ASSERT_TRUE(world->restartMenuBarAgent());
    loop.advance(rt::seconds(1.5));
    EXPECT_EQ(rowOf(*world), (Row{"com.right", "com.far", "com.left", "com.spacer"}));
    EXPECT_EQ(cellOf(1, "com.spacer").frame.width(), 416) << "as long as it is";
}

}  // namespace
}  // namespace simtest
