#include <gtest/gtest.h>

#include "BarFixture.hpp"
#include "MenuBarEngine/DragPhase.hpp"

namespace zorvel::classic {
namespace {

using namespace testing;
using MoveCoordinator::Gesture;

const MenuBarItemID A = item("com.a");
const MenuBarItemID B = item("com.b");

DragPlan orderPlan(const MenuBarItemID& id, double fromX, std::int64_t attempt = 1) {
    return DragPlan{"order:" + id.bundleID, {fromX, 12}, {fromX + 100, 12}, id, attempt};
}

DragPlan lanePlan(const MenuBarItemID& id, double fromX, std::int64_t attempt = 1) {
    return DragPlan{id.bundleID + " \u2192 hidden", {fromX, 12}, {fromX - 300, 12}, id, attempt};
}

TEST(DragPhase, GestureByItemAndAttempt) {
    const std::set<MenuBarItemID> slow{B};
    EXPECT_EQ(DragPhase::gestureFor(orderPlan(A, 0), slow), Gesture::standard);
    EXPECT_EQ(DragPhase::gestureFor(orderPlan(A, 0, 2), slow), Gesture::commandKeyGesture);
    EXPECT_EQ(DragPhase::gestureFor(orderPlan(B, 0), slow), Gesture::commandKeyGesture);
    EXPECT_EQ(DragPhase::gestureFor(DragPlan{"zorvel-icon", {}, {}, std::nullopt, 1}, slow),
              Gesture::standard);
    EXPECT_EQ(DragPhase::gestureFor(DragPlan{"alwaysHiddenSep", {}, {}, std::nullopt, 2}, slow),
              Gesture::commandKeyGesture);
}

TEST(DragPhase, NextScanTellsWhetherTheDragTook) {
    struct Case {
        const char* what;
        std::optional<double> midXAfter;  // absent: gone from the scan
        bool took;
    };
    for (const Case c :
         {Case{"moved 6", 106, false}, {"moved 6.5", 93.5, true}, {"gone", std::nullopt, false}}) {
        DragPhase phase;
        std::set<MenuBarItemID> slow;
        phase.recordPassDrag(lanePlan(A, 100), Gesture::standard);
        FrameMap frames;
        if (c.midXAfter) frames[A] = at(*c.midXAfter);
        phase.checkPending(frames, slow);
        EXPECT_EQ(phase.moves.back()["took"], c.took) << c.what;
        EXPECT_EQ(slow.contains(A), !c.took) << c.what;
        phase.checkPending(frames, slow);  // checked once only
        EXPECT_EQ(phase.moves.size(), 1u);
    }
}

TEST(DragPhase, OnlyStandardDragsTeachTheGesture) {
    DragPhase phase;
    std::set<MenuBarItemID> slow{A};
    phase.recordPassDrag(orderPlan(A, 100, 2), Gesture::commandKeyGesture);
    phase.checkPending({{A, at(300)}}, slow);
    EXPECT_TRUE(slow.contains(A));
    phase.recordPassDrag(orderPlan(A, 300), Gesture::standard);
    phase.checkPending({{A, at(500)}}, slow);
    EXPECT_FALSE(slow.contains(A));
}

TEST(DragPhase, RecordsOfEachForm) {
    DragPhase phase;
    phase.recordBatchDrag(orderPlan(A, 100), Gesture::standard);
    phase.recordRefused(lanePlan(B, 2000));
    phase.recordPassDrag(DragPlan{"zorvel-icon", {10, 12}, {50, 12}, std::nullopt, 1}, Gesture::standard);
    std::set<MenuBarItemID> slow;
    phase.checkPending({}, slow);  // the icon is not tracked: nothing to check
    EXPECT_EQ(phase.moves, rt::json::parse(R"([
        {"what": "order:com.a", "fromX": 100, "toX": 200, "gesture": "standard", "batch": true},
        {"what": "com.b \u2192 hidden", "fromX": 2000, "toX": 1700, "refused": "off-screen"},
        {"what": "zorvel-icon", "fromX": 10, "toX": 50, "gesture": "standard"}])"));
}

TEST(DragPhase, LearnsAcrossRuns) {
    std::set<MenuBarItemID> slow;
    std::map<MenuBarItemID, std::int64_t> stubborn{{B, 2}};
    std::map<MenuBarItemID, rt::Date> laneFailed{{B, rt::Date{1}}};
    std::map<MenuBarItemID, std::int64_t> laneFailedRuns{{B, 1}};
    std::set<MenuBarItemID> unmovable{B};
    DragLearning learning{slow, stubborn, laneFailed, laneFailedRuns, unmovable};

    auto run = [&](bool orderTook, bool laneTook, rt::Date now) {
        DragPhase phase;
        phase.recordPassDrag(orderPlan(A, 100), Gesture::standard);
        phase.checkPending({{A, at(orderTook ? 200 : 100)}}, slow);
        phase.recordPassDrag(orderPlan(A, 100, 2), Gesture::commandKeyGesture);
        phase.checkPending({{A, at(100)}}, slow);
        phase.recordPassDrag(lanePlan(B, 100), Gesture::standard);
        phase.checkPending({{B, at(laneTook ? 0 : 100)}}, slow);
        phase.learn(learning, now);
    };
    run(false, false, rt::Date{10});
    run(false, false, rt::Date{20});
    run(false, false, rt::Date{30});
    EXPECT_EQ(stubborn.at(A), 3);
    EXPECT_EQ(laneFailed.at(B), rt::Date{30});
    EXPECT_EQ(laneFailedRuns.at(B), 4);
    EXPECT_TRUE(unmovable.contains(B));

    run(true, true, rt::Date{40});
    EXPECT_EQ(stubborn.at(A), 0);
    EXPECT_FALSE(laneFailed.contains(B) || laneFailedRuns.contains(B) || unmovable.contains(B));
}

TEST(DragPhase, KeyPressWhileBorrowed) {
    struct Case {
        double keyIdle;
        double borrowed;
        std::optional<double> ownKeyDown;
        bool pressed;
    };
    for (const Case c : {Case{100, 2, std::nullopt, false},  // before the session
                         {1.0, 2, std::nullopt, true},
                         {1.96, 2, std::nullopt, false},  // within the slack
                         {0.5, 2, 0.5, false},            // the drag's own Command key
                         {0.2, 2, 0.5, true}}) {          // a key after the drag's own
        EXPECT_EQ(keyPressedWhileBorrowed(c.keyIdle, c.borrowed, c.ownKeyDown), c.pressed)
            << c.keyIdle << " " << c.borrowed;
    }
}

}  // namespace
}  // namespace zorvel::classic
