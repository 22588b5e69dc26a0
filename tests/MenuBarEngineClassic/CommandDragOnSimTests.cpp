#include <gtest/gtest.h>

#include "MenuBarEngine/MoveCoordinator.hpp"
#include "SimBar.hpp"

namespace zorvel::MoveCoordinator {
namespace {

using classic::testing::SimBar;
using Strings = std::vector<std::string>;

DragReport dragOnBar(SimBar& bar, const std::string& bundle, double toX, const Gesture& gesture) {
    rt::CurrentLoopScope scope(&bar.loop);
    const auto from = bar.middleOf(bundle);
    auto report = commandDrag(*bar.world->events(), *bar.world->cursor(), from, {toX, from.y}, gesture);
    bar.loop.advance(rt::seconds(0.1));
    return report;
}

TEST(CommandDragOnSim, MovesTheItemWhereItIsReleased) {
    SimBar bar({"com.a", "com.b", "com.c"});
    ASSERT_EQ(bar.order(), (Strings{"com.a", "com.b", "com.c"}));
    dragOnBar(bar, "com.b", bar.frameOf("com.c").maxX() + 4, Gesture::standard);
    EXPECT_EQ(bar.order(), (Strings{"com.a", "com.c", "com.b"}));
    // A short drag swings away and comes back to its target.
    dragOnBar(bar, "com.a", bar.frameOf("com.c").midX() + 2, Gesture::standard);
    EXPECT_EQ(bar.order(), (Strings{"com.c", "com.a", "com.b"}));
    EXPECT_FALSE(bar.world->input().commandKeyDown());
}

TEST(CommandDragOnSim, SlowItemFollowsOnlyTheCommandKeyGesture) {
    SimBar bar({"com.a", "com.b"}, sim::DragPolicy::Kind::slowGesture);
    auto pastB = [&] { return bar.frameOf("com.b").maxX() + 4; };
    const Gesture quick{false, 20'000, 40, 3'000, 15'000, 15'000, 10'000, 15'000, 8'000};
    dragOnBar(bar, "com.a", pastB(), quick);
    EXPECT_EQ(bar.order(), (Strings{"com.a", "com.b"}));
    dragOnBar(bar, "com.a", pastB(), Gesture::commandKeyGesture);
    EXPECT_EQ(bar.order(), (Strings{"com.b", "com.a"}));
    EXPECT_FALSE(bar.world->input().commandKeyDown());
}

TEST(CommandDragOnSim, OwnCommandKeyCountsAsKeyInput) {
    // Why the check for a person's key press after a drag must leave the drag's own key-down out.
    SimBar bar({"com.a", "com.b"});
    bar.loop.advance(rt::seconds(5));
    const auto report = dragOnBar(bar, "com.a", bar.frameOf("com.b").maxX() + 4, Gesture::commandKeyGesture);
    ASSERT_TRUE(report.commandKeyDownAt);
    const double keyIdle = bar.world->inputActivity()->secondsSinceLastEvent(
        platform::EventSourceStateId::combinedSession, platform::EventType::keyDown);
    EXPECT_NEAR(keyIdle, rt::toSeconds(bar.loop.now() - *report.commandKeyDownAt), 1e-6);
}

}  // namespace
}  // namespace zorvel::MoveCoordinator
