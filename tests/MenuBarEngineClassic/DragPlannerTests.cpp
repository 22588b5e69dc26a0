#include <gtest/gtest.h>

#include "BarFixture.hpp"
#include "MenuBarEngine/DragPlanner.hpp"
#include "MenuBarEngine/IconRepairTarget.hpp"

namespace zorvel::classic {
namespace {

using namespace testing;

const MenuBarItemID A = item("com.a");
const MenuBarItemID B = item("com.b");
const MenuBarItemID C = item("com.c");
const MenuBarItemID Clock = item("com.apple.controlcenter");

struct Planned {
    std::string label;
    double fromX;
    double toX;
    std::int64_t attempt;
    friend bool operator==(const Planned&, const Planned&) = default;
};

std::ostream& operator<<(std::ostream& os, const Planned& p) {
    return os << p.label << " " << p.fromX << "->" << p.toX << " #" << p.attempt;
}

// Every plan the planner makes against an unchanging bar with one attempts table.
std::vector<Planned> allPlans(const BarGeometry& g, const SectionLayout& layout,
                              const std::set<MenuBarItemID>& stubborn = {}) {
    AttemptTable attempts;
    std::vector<Planned> plans;
    while (auto plan = planNextDrag(g, layout, stubborn, attempts)) {
        EXPECT_EQ(plan->from.y, plan->to.y);
        plans.push_back({plan->label, plan->from.x, plan->to.x, plan->attempt});
        if (plans.size() > 40) break;
    }
    return plans;
}

TEST(DragPlanner, NothingWithoutAnItemOfWidth) {
    auto g = orderedBar({});
    g.iconSafelyRightmost = false;
    g.separatorsOrdered = false;
    EXPECT_TRUE(allPlans(g, layoutOf({A}, {})).empty());
    g.frames = {{A, at(300, 0)}};
    EXPECT_TRUE(allPlans(g, layoutOf({A}, {})).empty());
}

TEST(DragPlanner, MatchingBarNeedsNoDrag) {
    const auto g = orderedBar({{C, at(500)}, {B, at(800)}, {A, at(1100)}, {Clock, at(1450)}});
    EXPECT_TRUE(allPlans(g, layoutOf({A}, {B}, {C})).empty());
}

TEST(DragPlanner, IconGoesLeftOfTheSystemItemsTwiceAtMost) {
    auto g = orderedBar({{A, at(1100)}, {Clock, at(1450)}});
    g.iconFrame = platform::Rect::make(900, 0, 24, 24);
    g.iconSafelyRightmost = false;
    EXPECT_EQ(allPlans(g, layoutOf({A}, {})),
              (std::vector<Planned>{{"zorvel-icon", 912, 1424, 1}, {"zorvel-icon", 912, 1424, 1}}));

    g.frames.erase(Clock);  // nothing of the system's right of ours: 24 points past our rightmost edge
    EXPECT_EQ(allPlans(g, layoutOf({A}, {}))[0], (Planned{"zorvel-icon", 912, 1134, 1}));

    g.iconHidden = true;
    EXPECT_TRUE(allPlans(g, layoutOf({A}, {})).empty());
}

TEST(DragPlanner, IconRepairTarget) {
    EXPECT_EQ(iconRepairTarget(100, {at(200)}, {}), 234);
    EXPECT_FALSE(iconRepairTarget(226, {at(200)}, {}));  // within 8 points
    EXPECT_FALSE(iconRepairTarget(300, {at(200)}, {}));
    EXPECT_EQ(iconRepairTarget(100, {}, {}), 124);  // anchored at itself
    EXPECT_EQ(iconRepairTarget(100, {at(200), at(900, 0)}, {at(150), at(400), at(300)}), 274);
    // A separator 8 points short of the clock: the drop falls past the separator's middle, in the gap.
    const auto separator = platform::Rect::make(1586, 0, 8, 24);
    EXPECT_EQ(iconRepairTarget(1566, {separator}, {platform::Rect::make(1602, 0, 126, 24)}), 1598);
}

TEST(DragPlanner, SeparatorsOutOfOrderAreFixedTwiceThenTwoLanes) {
    auto g = orderedBar({{A, at(1100)}, {B, at(1200)}});
    g.alwaysSep = platform::Rect::make(1300, 0, 8, 24);
    g.separatorsOrdered = false;
    // B belongs to the always-hidden lane; in two-lane mode it goes into the hidden one, left of the divide.
    EXPECT_EQ(allPlans(g, layoutOf({A}, {}, {B})),
              (std::vector<Planned>{{"alwaysHiddenSep", 1304, 986, 1},
                                    {"alwaysHiddenSep", 1304, 986, 2},
                                    {"com.b \u2192 hidden", 1200, 966, 1},
                                    {"com.b \u2192 hidden", 1200, 966, 2}}));
}

TEST(DragPlanner, LaneMovesNeedMoreThanFourteenPointsAndTwoTriesEach) {
    // The hidden separator's minX is 1000: a wide shown item at 986 is exactly 14 points past it.
    EXPECT_TRUE(allPlans(orderedBar({{A, at(986, 40)}}), layoutOf({A}, {})).empty());
    EXPECT_EQ(allPlans(orderedBar({{A, at(985.5)}, {B, at(1100)}}), layoutOf({A}, {B})),
              (std::vector<Planned>{{"com.a \u2192 shown", 985.5, 1042, 1},
                                    {"com.a \u2192 shown", 985.5, 1042, 2},
                                    {"com.b \u2192 hidden", 1100, 804, 1},
                                    {"com.b \u2192 hidden", 1100, 804, 2}}));
}

TEST(DragPlanner, AnItemWhollyAcrossASeparatorIsMisplacedHoweverNarrow) {
    // The hidden separator spans 1000 to 1008 and the always-hidden one 600 to 608; every item stands right
    // against a separator with its middle less than 14 points from the separator's left edge.
    const std::vector<std::pair<SectionLayout, platform::Rect>> cases = {
        {layoutOf({A}, {}), at(990)},          // wanted shown, just left of the hidden separator
        {layoutOf({}, {A}), at(1013, 10)},     // wanted hidden, just right of it
        {layoutOf({}, {A}), at(590)},          // wanted hidden, just left of the always-hidden separator
        {layoutOf({}, {}, {A}), at(613, 10)},  // wanted always hidden, just right of it
    };
    for (const auto& [layout, frame] : cases) {
        SCOPED_TRACE(frame.midX());
        auto plans = allPlans(orderedBar({{A, frame}}), layout);
        ASSERT_FALSE(plans.empty());
        EXPECT_EQ(plans[0].fromX, frame.midX());
    }
}

TEST(DragPlanner, AnEmptyLaneBetweenWideSeparatorsIsEnteredPastTheirEdgesNotIntoThem) {
    // Separators that are chains of several items, as the GoldenGate engine's are: the always-hidden one
    // from 900 to 960, the hidden one from 960 to 1060 right against it, the icon right against that.
    auto g = orderedBar({{A, at(800)}, {B, at(700)}});
    g.alwaysSep = platform::Rect::make(900, 0, 60, 24);
    g.hiddenSep = platform::Rect::make(960, 0, 100, 24);
    g.iconFrame = platform::Rect::make(1060, 0, 38, 24);
    // A into the empty hidden lane lands at the chains' meeting, B into the empty shown lane at the icon's
    // left edge; midway between the chains' left edges, or 34 points past the hidden one, would drop A
    // into the always-hidden chain and B right of the icon.
    const auto plans = allPlans(g, layoutOf({B}, {A}));
    ASSERT_GE(plans.size(), 2u);
    EXPECT_EQ(plans[0], (Planned{"com.b \u2192 shown", 700, 1060, 1}));
    EXPECT_EQ(plans[2], (Planned{"com.a \u2192 hidden", 800, 960, 1}));
}

TEST(DragPlanner, LaneMoveDropsBetweenQualifyingNeighbours) {
    // B belongs between A and C of the hidden lane; the always-hidden item D is no neighbour.
    const MenuBarItemID D = item("com.d");
    const auto g = orderedBar({{A, at(700)}, {C, at(900)}, {B, at(1200)}, {D, at(500)}, {Clock, at(1450)}});
    const auto layout = layoutOf({}, {A, D, B, Clock, C}, {D});
    EXPECT_EQ(allPlans(g, layout)[0], (Planned{"com.b \u2192 hidden", 1200, 800, 1}));

    // Only a left neighbour: halfway to 120 points past it, kept inside the lane.
    EXPECT_EQ(allPlans(orderedBar({{A, at(700)}, {B, at(1200)}}), layoutOf({}, {A, B}))[0].toX, 770);
    EXPECT_EQ(allPlans(orderedBar({{A, at(950)}, {B, at(1200)}}), layoutOf({}, {A, B}))[0].toX, 974);
    // Only a right neighbour: halfway toward 120 points before it.
    EXPECT_EQ(allPlans(orderedBar({{A, at(900)}, {B, at(1200)}}), layoutOf({}, {B, A}))[0].toX, 830);
    // Into the always-hidden lane with no one there: 34 points left of its separator.
    EXPECT_EQ(allPlans(orderedBar({{A, at(800)}}), layoutOf({}, {}, {A}))[0].toX, 566);
    // Into the hidden lane with no one there, in three-lane mode: between the separators.
    EXPECT_EQ(allPlans(orderedBar({{A, at(1200)}}), layoutOf({}, {A}))[0].toX, 804);
}

TEST(DragPlanner, UnplacedAndSystemItemsNeverMove) {
    const auto g = orderedBar({{A, at(700)}, {Clock, at(700)}});
    EXPECT_TRUE(allPlans(g, layoutOf({Clock}, {})).empty());
    EXPECT_TRUE(allPlans(g, layoutOf({}, {})).empty());
}

TEST(DragPlanner, OrderMoveKeepsTheLongestRunAndCapsTheLane) {
    const MenuBarItemID D = item("com.d");
    const MenuBarItemID E = item("com.e");
    // Layout order A B C with midX 1100 1130 1120: C goes right of B.
    auto plans = allPlans(orderedBar({{A, at(1100)}, {B, at(1130)}, {C, at(1120)}}), layoutOf({A, B, C}, {}));
    ASSERT_FALSE(plans.empty());
    EXPECT_EQ(plans[0], (Planned{"order:com.c", 1120, 1200, 1}));

    // A lane gets at most three order plans from one table.
    plans = allPlans(orderedBar({{A, at(1150)}, {B, at(1100)}, {C, at(1050)}, {D, at(1200)}, {E, at(1250)}}),
                     layoutOf({D, E, A, B, C}, {}));
    EXPECT_EQ(plans.size(), 3u);
    for (const auto& p : plans) EXPECT_TRUE(p.label.starts_with("order")) << p;
}

TEST(DragPlanner, StubbornItemsStayAndTheirNeighboursMoveAroundThem) {
    const auto g = orderedBar({{A, at(1150)}, {B, at(1100)}});
    // B will not move, so A goes left of it.
    EXPECT_EQ(allPlans(g, layoutOf({A, B}, {}), {B}),
              (std::vector<Planned>{{"order:com.a", 1150, 1055, 1}, {"order:com.a", 1150, 1055, 2}}));
    EXPECT_TRUE(allPlans(g, layoutOf({A, B}, {}), {A, B}).empty());

    // The longest run in order (A B C) leaves out D, which will not move: B and C go between A and D
    // rather than back and forth past D.
    const MenuBarItemID D = item("com.d");
    EXPECT_EQ(allPlans(orderedBar({{A, at(1100)}, {D, at(1130)}, {B, at(1160)}, {C, at(1190)}}),
                       layoutOf({A, B, C, D}, {}), {D}),
              (std::vector<Planned>{
                  {"order:com.b", 1160, 1115, 1}, {"order:com.b", 1160, 1115, 2}, {"order:com.c", 1190, 1115, 1}}));
}

TEST(DragPlanner, AnItemLeftInAnotherLaneIsNoAnchorForItsLanesOrder) {
    // D belongs in the shown lane but will not leave the hidden one. A and B are put in order beside each
    // other, not both dropped at the lane's left end in front of D (where they would trade places for ever).
    const MenuBarItemID D = item("com.d");
    const auto plans =
        allPlans(orderedBar({{D, at(900)}, {B, at(1050)}, {A, at(1100)}}), layoutOf({A, B, D}, {}), {D});
    std::vector<Planned> orderPlans;
    for (const auto& p : plans)
        if (p.label.starts_with("order")) orderPlans.push_back(p);
    EXPECT_EQ(orderPlans, (std::vector<Planned>{{"order:com.b", 1050, 1170, 1},
                                                 {"order:com.b", 1050, 1170, 2},
                                                 {"order-swap:com.a", 1100, 1020, 1}}));
}

TEST(DragPlanner, OnABarAndStubbornSet) {
    const std::vector<platform::Rect> screens{platform::Rect::make(0, 0, 1512, 982)};
    EXPECT_TRUE(onABar(4, screens, 4));
    EXPECT_TRUE(onABar(1508, screens, 4));
    EXPECT_FALSE(onABar(3.9, screens, 4));
    EXPECT_FALSE(onABar(100, {}, 4));

    EXPECT_EQ(stubbornSet({{A, 2}, {B, 3}}, {C}), (std::set<MenuBarItemID>{B, C}));
}

}  // namespace
}  // namespace zorvel::classic
