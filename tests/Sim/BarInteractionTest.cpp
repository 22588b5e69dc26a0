#include "SimFixture.hpp"

namespace simtest {
namespace {

using Outcome = sim::DragRecord::Outcome;
using platform::EventType;

class BarInteractionTest : public SimTest {};

TEST_F(BarInteractionTest, ACommandDragLandsBetweenTheNeighboursWhoseMiddlesStraddleTheReleaseX) {
    start();
    // a 860-880 (middle 870), b 880-910 (895), c 910-950 (930).
    postCommandDrag({870, 12}, {920, 12});
    EXPECT_EQ(order(), (std::vector<std::string>{"com.b", "com.a", "com.c", "com.apple.controlcenter"}));
    EXPECT_EQ(frameOf("com.a").minX(), 890);
    EXPECT_EQ(world->input().cursor(), (platform::Point{920, 12}));

    // Released right of every application item: it stays left of the system's items.
    postCommandDrag({895, 12}, {990, 12});
    EXPECT_EQ(order(), (std::vector<std::string>{"com.b", "com.c", "com.a", "com.apple.controlcenter"}));
    ASSERT_EQ(world->interaction().drags().size(), 2u);
    EXPECT_EQ(world->interaction().drags()[1].outcome, Outcome::moved);
}

struct PolicyCase {
    const char* name;
    sim::DragPolicy::Kind kind;
    rt::Duration hold;
    bool commandKey;
    double releaseX;
    Outcome outcome;
};

void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.name; }

class DragPolicyTest : public SimTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(DragPolicyTest, TheItemFollowsOnlyAsItsPolicyAllows) {
    const auto& c = GetParam();
    auto scenario = smallMac();
    scenario.applications[0].items[0].policy = sim::DragPolicy{c.kind, rt::milliseconds(120)};
    start(scenario);
    postCommandDrag({870, 12}, {c.releaseX, 12}, c.hold, c.commandKey);
    bool moved = c.outcome == Outcome::moved;
    EXPECT_EQ(order().at(0), moved ? "com.b" : "com.a");
    ASSERT_EQ(world->interaction().drags().size(), 1u);
    EXPECT_EQ(world->interaction().drags()[0].outcome, c.outcome);
    EXPECT_TRUE(world->interaction().clicks().empty());
}

using Kind = sim::DragPolicy::Kind;
INSTANTIATE_TEST_SUITE_P(
    Policies, DragPolicyTest,
    ::testing::Values(PolicyCase{"normal", Kind::normal, rt::milliseconds(30), false, 920, Outcome::moved},
                      PolicyCase{"tooShort", Kind::normal, rt::milliseconds(30), false, 873, Outcome::tooShort},
                      PolicyCase{"neverMovable", Kind::neverMovable, rt::milliseconds(250), true, 920, Outcome::refused},
                      PolicyCase{"snapsBack", Kind::snapsBack, rt::milliseconds(30), false, 920, Outcome::snappedBack},
                      PolicyCase{"slowGestureQuick", Kind::slowGesture, rt::milliseconds(30), false, 920,
                                 Outcome::refused},
                      PolicyCase{"slowGestureHeld", Kind::slowGesture, rt::milliseconds(130), false, 920,
                                 Outcome::moved},
                      PolicyCase{"slowGestureCommandKey", Kind::slowGesture, rt::milliseconds(30), true, 920,
                                 Outcome::moved}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarInteractionTest, SystemItemsNeverMove) {
    start();
    postCommandDrag({975, 12}, {870, 12});
    EXPECT_EQ(order().back(), "com.apple.controlcenter");
    EXPECT_EQ(world->interaction().drags().at(0).outcome, Outcome::refused);
}

TEST_F(BarInteractionTest, APlainClickIsRecordedWithButtonFlagsAndPositionAndOpensTheItemsMenu) {
    start();
    postClick({895, 10}, platform::MouseButton::right, platform::eventFlags::alternate);
    postClick({100, 300}, platform::MouseButton::left);
    auto clicks = world->interaction().clicks();
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].item, itemOf("com.b"));
    EXPECT_EQ(clicks[0].owner, world->applications().pidOf("com.b"));
    EXPECT_EQ(clicks[0].button, platform::MouseButton::right);
    EXPECT_EQ(clicks[0].flags, platform::eventFlags::alternate);
    EXPECT_EQ(clicks[0].position, (platform::Point{895, 10}));
    EXPECT_FALSE(clicks[1].item);
    EXPECT_FALSE(world->interaction().openMenu());

    postClick({930, 10}, platform::MouseButton::left);
    EXPECT_EQ(world->interaction().openMenu(), itemOf("com.c"));
}

TEST_F(BarInteractionTest, AClickOnOurOwnItemRunsItsActionWithTheCurrentEvent) {
    start();
    auto icon = world->statusBar()->statusItem(platform::squareStatusItemLength);
    std::vector<platform::Event> seen;
    icon->button()->setAction([&](const platform::Event& event) { seen.push_back(event); });
    loop.advance(rt::seconds(0.2));
    auto middle = icon->button()->window()->frame.midX();

    postClick({middle, 12}, platform::MouseButton::left);
    postClick({middle, 12}, platform::MouseButton::right, platform::eventFlags::control);
    EXPECT_TRUE(seen.empty());  // actions run on the main loop
    loop.runUntilIdle();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, EventType::leftMouseUp);
    EXPECT_EQ(seen[1].type, EventType::rightMouseUp);
    EXPECT_EQ(seen[1].button, platform::MouseButton::right);
    EXPECT_TRUE(seen[1].hasFlags(platform::eventFlags::control));
    EXPECT_FALSE(world->interaction().openMenu());
}

TEST_F(BarInteractionTest, OurOwnItemsMoveByCommandDragToo) {
    start();
    auto separator = world->statusBar()->statusItem(8);
    loop.advance(rt::seconds(0.2));
    postCommandDrag({separator->button()->window()->frame.midX(), 12}, {935, 12});
    EXPECT_EQ(order(), (std::vector<std::string>{"com.a", "com.b", "com.c", "self", "com.apple.controlcenter"}));
}

}  // namespace
}  // namespace simtest
