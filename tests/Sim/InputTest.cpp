#include "SimFixture.hpp"

namespace simtest {
namespace {

using platform::EventSourceStateId;
using platform::EventTap;
using platform::EventType;

class InputTest : public SimTest {
protected:
    double idle(EventType type) {
        return world->inputActivity()->secondsSinceLastEvent(EventSourceStateId::combinedSession, type);
    }
    void postMove(EventTap tap, std::optional<platform::EventSource> source, platform::Point at) {
        auto event = world->events()->createMouseEvent(source, EventType::mouseMoved, at, platform::MouseButton::left);
        world->events()->post(tap, *event);
    }
};

TEST_F(InputTest, SynthesizedEventsAtTheHidTapFromASessionSourceResetTheIdleTimesButWarpsDoNot) {
    start();
    double quiet = rt::toSeconds(sim::InputState::quietBeforeStart);
    EXPECT_EQ(idle(EventType::mouseMoved), quiet);
    loop.advance(rt::seconds(2));

    world->cursor()->warp({10, 10});
    EXPECT_EQ(idle(EventType::mouseMoved), quiet + 2);
    postMove(EventTap::session, platform::EventSource{EventSourceStateId::combinedSession}, {20, 20});
    postMove(EventTap::hid, std::nullopt, {30, 30});
    EXPECT_EQ(idle(EventType::mouseMoved), quiet + 2);
    EXPECT_EQ(world->input().cursor(), (platform::Point{30, 30}));  // posted mouse events move the pointer

    postMove(EventTap::hid, world->events()->createSource(EventSourceStateId::combinedSession), {40, 40});
    EXPECT_EQ(idle(EventType::mouseMoved), 0);
    EXPECT_EQ(idle(EventType::keyDown), quiet + 2);
    loop.advance(rt::seconds(1.5));
    EXPECT_EQ(idle(EventType::mouseMoved), 1.5);
}

TEST_F(InputTest, ThePersonsInputCountsEvenWhileThePointerIsDetachedFromTheMouse) {
    start();
    auto cursor = world->cursor();
    cursor->warp({100, 100});
    cursor->associateMouseAndCursor(false);
    loop.advance(rt::seconds(3));
    world->person().moveMouse({600, 400});
    world->person().pressKey(0);
    EXPECT_EQ(idle(EventType::mouseMoved), 0);
    EXPECT_EQ(idle(EventType::keyDown), 0);
    EXPECT_EQ(cursor->location(), (platform::Point{100, 100}));

    cursor->associateMouseAndCursor(true);
    world->person().moveMouse({600, 400});
    EXPECT_EQ(cursor->location(), (platform::Point{600, 400}));
}

TEST_F(InputTest, TheCursorKeepsOneHideCountAndHidesOnlyWhileThisAppIsInFront) {
    start();
    auto cursor = world->cursor();
    const auto& input = world->input();
    cursor->show();  // a show without a hide changes nothing, and is counted apart
    EXPECT_EQ(input.unbalancedShows(), 1);
    cursor->hide();
    cursor->hide();
    EXPECT_TRUE(input.cursorHidden());  // no application is frontmost

    world->applications().activate("com.a");
    EXPECT_FALSE(input.cursorHidden()) << "another application is in front";
    EXPECT_EQ(input.hideCount(), 2);
    world->applications().activate(world->thisProcess().blueprint().bundleIdentifier);
    EXPECT_TRUE(input.cursorHidden());

    cursor->show();
    EXPECT_TRUE(input.cursorHidden()) << "two hides need two shows";
    cursor->show();
    EXPECT_FALSE(input.cursorHidden());
    EXPECT_EQ(input.unbalancedShows(), 1);
}

TEST_F(InputTest, FaultsMakeEventsAndTheCursorPositionUnavailable) {
    auto scenario = smallMac();
    scenario.faults.eventsUnavailable = true;
    scenario.faults.cursorLocationUnreadable = true;
    start(scenario);
    auto events = world->events();
    EXPECT_FALSE(events->createSource(EventSourceStateId::combinedSession));
    EXPECT_FALSE(events->createMouseEvent(std::nullopt, EventType::leftMouseDown, {1, 1}, platform::MouseButton::left));
    EXPECT_FALSE(events->createKeyboardEvent(std::nullopt, platform::keyCodes::command, true));
    EXPECT_FALSE(world->cursor()->location());
}

TEST_F(InputTest, TheScriptedPersonDragsAndClicksOnTheWorldsClock) {
    auto scenario = smallMac();
    scenario.script = {
        {1.0, sim::ScriptStep::CommandDrag{{870, 12}, {920, 12}, 0.3}},
        {3.0, sim::ScriptStep::Click{{930, 12}, platform::MouseButton::left, 0}},
    };
    start(scenario);
    loop.advance(rt::seconds(1.2));
    EXPECT_EQ(order().front(), "com.a");  // still held down
    loop.advance(rt::seconds(0.3));
    EXPECT_EQ(order().front(), "com.b");
    EXPECT_TRUE(world->interaction().clicks().empty());
    loop.advance(rt::seconds(2));
    ASSERT_EQ(world->interaction().clicks().size(), 1u);
    EXPECT_EQ(world->interaction().clicks()[0].item, itemOf("com.c"));
    EXPECT_EQ(idle(EventType::leftMouseDown), 0.5);
}

TEST_F(InputTest, AStepWaitingForTheNextDragRunsInsideIt) {
    auto scenario = smallMac();
    scenario.script = {{0, sim::ScriptStep::Quit{"com.b"}, sim::Moment::dragStarts}};
    start(scenario);
    postClick(world->menuBar().placed(itemOf("com.a"))->globalFrame.origin, platform::MouseButton::left);
    EXPECT_TRUE(world->applications().pidOf("com.b"));  // a plain click starts no drag
    const auto b = world->menuBar().placed(itemOf("com.b"))->globalFrame;
    postCommandDrag({b.midX(), b.midY()}, {990, b.midY()});
    EXPECT_FALSE(world->applications().pidOf("com.b"));
    ASSERT_EQ(world->interaction().drags().size(), 1u);
    EXPECT_EQ(world->interaction().drags()[0].outcome, sim::DragRecord::Outcome::refused);
}

TEST_F(InputTest, AStepWaitingForAScanRunsAtTheFirstReadOfAnApplicationsItemsFromItsTimeOn) {
    auto scenario = smallMac();
    scenario.script = {{2, sim::ScriptStep::Quit{"com.c"}, sim::Moment::scanBegins}};
    start(scenario);
    auto read = [&](const std::string& key) {
        auto element = world->accessibilityService()->applicationElement(*world->applications().pidOf(key));
        return element->attributeValue(platform::axAttribute::extrasMenuBar).has_value();
    };
    EXPECT_TRUE(read("com.a"));  // before the step's time
    loop.advance(rt::seconds(2));
    EXPECT_TRUE(world->applications().pidOf("com.c"));
    EXPECT_TRUE(read("com.a"));
    EXPECT_FALSE(world->applications().pidOf("com.c"));
}

}  // namespace
}  // namespace simtest
