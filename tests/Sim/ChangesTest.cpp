#include "Sim/Coordinates.hpp"
#include "Sim/ScriptPlayer.hpp"
#include "SimFixture.hpp"

namespace simtest {
namespace {

// What the Mac shows tells its observers when it changes, on the loop and once a turn, so a view that draws it
// looks only then.
class ChangesTest : public SimTest {
protected:
    void watch() {
        subscription = world->changes().subscribe([this] { ++told; });
        loop.advance(rt::seconds(1));
        told = 0;
    }

    int told = 0;
    platform::Subscription subscription;
};

TEST_F(ChangesTest, EachChangeOfWhatTheMacShowsIsToldAndAMacLeftAloneTellsNothing) {
    start(smallMacWithLateApp());
    watch();
    loop.advance(rt::seconds(60));
    EXPECT_EQ(told, 0);

    sim::DisplaySpec second;
    second.id = 2;
    second.frame = platform::Rect::make(1000, 0, 800, 600);
    const auto middleOfA = sim::toGlobal(frameOf("com.a"), 600);
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"an item's length", [&] { world->menuBar().setLength(itemOf("com.a"), 44); }},
        {"a launch", [&] { world->applications().launch("com.late"); }},
        {"an activation", [&] { world->applications().activate("com.b"); }},
        {"a quit", [&] { world->applications().quit("com.late"); }},
        {"a display", [&] { world->displays().add(second); }},
        {"a menu opened by a click",
         [&] { postClick({middleOfA.midX(), middleOfA.midY()}, platform::MouseButton::left); }},
        {"Accessibility trust", [&] { sim::ScriptPlayer::perform(*world, sim::ScriptStep::SetTrusted{false}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told = 0;
        const auto before = world->changes().generation();
        c.change();
        loop.runUntilIdle();
        EXPECT_GE(told, 1);
        EXPECT_GT(world->changes().generation(), before);
    }
}

TEST_F(ChangesTest, ABurstIsToldOnceAndAChangeMadeWhileTellingIsToldAgain) {
    start();
    watch();
    for (double length : {21, 22, 23, 24}) world->menuBar().setLength(itemOf("com.a"), length);
    EXPECT_EQ(told, 0) << "told on the loop, not from inside the change";
    loop.runUntilIdle();
    EXPECT_EQ(told, 1);

    bool changeOnce = true;
    auto changer = world->changes().subscribe([&] {
        if (std::exchange(changeOnce, false)) world->menuBar().setLength(itemOf("com.b"), 31);
    });
    told = 0;
    world->menuBar().setLength(itemOf("com.a"), 25);
    loop.runUntilIdle();
    EXPECT_EQ(told, 2);
}

TEST_F(ChangesTest, AnAutoHiddenBarTellsWhenItComesDownAndWhenItGoes) {
    auto scenario = smallMac();
    scenario.menuBar.autoHide = true;
    start(scenario);
    watch();
    world->cursor()->warp({500, 0});
    loop.advance(rt::seconds(0.5));
    EXPECT_EQ(told, 0);
    loop.advance(rt::seconds(0.6));
    EXPECT_TRUE(world->menuBar().isShown());
    EXPECT_EQ(told, 1) << "the bar came down while the pointer rested, with no other event";

    world->cursor()->warp({500, 300});
    loop.runUntilIdle();
    EXPECT_FALSE(world->menuBar().isShown());
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace simtest
