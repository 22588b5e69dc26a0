#include <gtest/gtest.h>

#include <cmath>

#include "MenuBarEngine/MoveCoordinator.hpp"
#include "MenuBarEngineClassic/RecordingInput.hpp"
#include "Runtime/VirtualLoop.hpp"

namespace zorvel::MoveCoordinator {
namespace {

using classic::testing::RecordingInput;
using platform::EventType;
using platform::Point;

struct DragFixture : ::testing::Test {
    rt::VirtualLoop loop;
    RecordingInput input;

    // Runs the drag as a worker would, on the loop's clock, and returns how long it took.
    rt::Duration drag(Point from, Point to, const Gesture& gesture, DragReport* report = nullptr) {
        rt::CurrentLoopScope scope(&loop);
        const auto start = loop.now();
        auto result = commandDrag(input, input, from, to, gesture);
        if (report) *report = result;
        return loop.now() - start;
    }

    std::vector<double> draggedXs() const {
        std::vector<double> xs;
        for (const auto& e : input.eventsOfType(EventType::leftMouseDragged)) xs.push_back(e.location.x);
        return xs;
    }
};

TEST_F(DragFixture, LongDragIsOneLegAndTakesItsPauses) {
    EXPECT_EQ(drag({400, 12}, {200, 15}, Gesture::standard), rt::milliseconds(108));
    EXPECT_EQ(draggedXs(), (std::vector<double>{360, 320, 280, 240, 200}));
    EXPECT_EQ(input.warps, (std::vector<Point>{{400, 12}}));

    ASSERT_EQ(input.posted.size(), 7u);  // down, five dragged, up; no key events
    EXPECT_EQ(input.posted.front().event.type, EventType::leftMouseDown);
    EXPECT_EQ(input.posted.back().event.type, EventType::leftMouseUp);
    EXPECT_EQ(input.posted.back().event.location, (Point{200, 15}));
    for (const auto& p : input.posted) {
        EXPECT_EQ(p.event.flags, platform::eventFlags::command);
        EXPECT_EQ(p.event.clickState, 1);
        if (p.event.type == EventType::leftMouseDragged) {
            EXPECT_EQ(p.event.location.y, 12);
        }
    }
}

TEST_F(DragFixture, ShortDragSwingsAwayFirst) {
    EXPECT_EQ(drag({100, 12}, {130, 12}, Gesture::standard), rt::milliseconds(138));
    EXPECT_EQ(draggedXs(), (std::vector<double>{84, 68, 52, 36, 20, 42, 64, 86, 108, 130}));

    input.posted.clear();
    drag({100, 12}, {100, 12}, Gesture::standard);
    const auto xs = draggedXs();
    ASSERT_EQ(xs.size(), 10u);
    EXPECT_EQ(xs[4], 20);
    EXPECT_EQ(xs[9], 100);
}

TEST_F(DragFixture, LegEventCounts) {
    struct Case {
        double distance;
        double stepPx;
        std::int64_t events;
    };
    for (const Case c : {Case{239, 40, 5},
                         {240, 40, 6},
                         {-240, 40, 6},
                         {10, -3, 5},
                         {500, 0, 5},
                         {500, std::nan(""), 5},
                         {1e300, 1e-300, 5}}) {
        EXPECT_EQ(eventsPerLeg(c.distance, c.stepPx), c.events) << c.distance << " by " << c.stepPx;
    }
}

TEST_F(DragFixture, NoDragIsQuickerThanTheShortestDrag) {
    for (const auto* gesture :
         {&Gesture::standard, &Gesture::commandKeyGesture, &Gesture::humanLike, &Gesture::both}) {
        const auto shortest = rt::microseconds(shortestDragMicroseconds(*gesture));
        EXPECT_EQ(drag({400, 12}, {400 - swingPx, 12}, *gesture), shortest);
        for (double to : {400.0, 390.0, 250.0, 100.0})
            EXPECT_GE(drag({400, 12}, {to, 12}, *gesture), shortest) << to;
    }
}

TEST_F(DragFixture, CommandKeyWrapsTheDragAndIsReported) {
    DragReport report;
    const auto start = loop.now();
    drag({400, 12}, {200, 12}, Gesture::commandKeyGesture, &report);
    const auto keys = input.eventsOfType(EventType::keyDown);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].keyCode, platform::keyCodes::command);
    EXPECT_EQ(keys[0].flags, platform::eventFlags::command);
    EXPECT_EQ(input.posted.front().event.type, EventType::keyDown);
    EXPECT_EQ(input.posted.back().event.type, EventType::keyUp);
    EXPECT_EQ(input.posted.back().event.flags, 0u);
    ASSERT_TRUE(report.commandKeyDownAt);
    EXPECT_EQ(*report.commandKeyDownAt - start, rt::milliseconds(45));
}

TEST_F(DragFixture, EventsThatCannotBeMadeAreSkippedButPausesStay) {
    input.refuseMouseEvents = true;
    EXPECT_EQ(drag({400, 12}, {200, 12}, Gesture::standard), rt::milliseconds(108));
    EXPECT_TRUE(input.posted.empty());
}

}  // namespace
}  // namespace zorvel::MoveCoordinator
