#include "ZorvelUI/Search/MenuBarGestures.hpp"

#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using platform::Point;

// Points in the global display space the person moves in (y down from the top of the primary display).
constexpr Point inBar{700, 5};
constexpr Point belowBar{700, 300};
constexpr Point topEdge{700, 0};
constexpr Point inTallBarOnly{700, 30};  // inside a 37-point menu bar, below a 24-point strip

sim::Scenario macWithNotch(bool autoHide) {
    sim::Scenario scenario;
    sim::DisplaySpec laptop;
    laptop.menuBarThickness = 37;
    laptop.notch = sim::DisplaySpec::Notch{660, 852};
    scenario.displays.push_back(laptop);
    scenario.menuBar.autoHide = autoHide;
    return scenario;
}

struct GestureMac : testsupport::LoopAndFolder, testsupport::SimulatedModel {
    explicit GestureMac(bool autoHide = false)
        : SimulatedModel(LoopAndFolder::loop, folder.path(), nullptr, "Studio", macWithNotch(autoHide)) {
        start();
        gestures = MenuBarGestures::make({.loop = &loop,
                                          .monitors = mac->world->eventMonitors(),
                                          .screens = mac->world->screens(),
                                          .self = mac->world->applications().thisProcess()},
                                         model().weak_from_this());
        clearCalls();
    }
    std::size_t reveals() const { return engine->callsStartingWith("reveal true").size(); }
    std::size_t toggles() const { return engine->callsStartingWith("toggle").size(); }
    void moveAt(double seconds, Point to) {
        loop.schedule(rt::milliseconds(static_cast<int>(seconds * 1000)), [this, to] { mac->world->person().moveMouse(to); });
    }
    std::shared_ptr<MenuBarGestures> gestures;
    using testsupport::LoopAndFolder::loop;
};

struct PointerTrack {
    const char* name;
    bool autoHide;
    std::vector<std::pair<double, Point>> moves;  // seconds from now, where to
    std::optional<double> hoverOffAt;
    std::size_t reveals;
};

class PointerTracks : public ::testing::TestWithParam<PointerTrack> {};

TEST_P(PointerTracks, RevealOnlyAfterTheDwellInTheStrip) {
    const auto& track = GetParam();
    GestureMac mac(track.autoHide);
    mac.gestures->update(true, false);
    for (const auto& [at, to] : track.moves) mac.moveAt(at, to);
    if (track.hoverOffAt)
        mac.loop.schedule(rt::milliseconds(static_cast<int>(*track.hoverOffAt * 1000)),
                          [&] { mac.gestures->update(false, false); });
    mac.loop.advance(rt::seconds(2));
    EXPECT_EQ(mac.reveals(), track.reveals);
}

INSTANTIATE_TEST_SUITE_P(
    Hover, PointerTracks,
    ::testing::Values(
        PointerTrack{"EnterAndStay", false, {{0, inBar}, {0.3, inBar}, {0.6, {710, 6}}}, {}, 1},
        PointerTrack{"LeaveEarly", false, {{0, inBar}, {0.1, belowBar}}, {}, 0},
        PointerTrack{"BelowTheBar", false, {{0, belowBar}, {0.3, belowBar}}, {}, 0},
        PointerTrack{"TopEdgeIsOutside", false, {{0, topEdge}}, {}, 0},
        PointerTrack{"HoverTurnedOffWhileArmed", false, {{0, inBar}}, 0.1, 0},
        PointerTrack{"TallBarOfANotchedDisplay", false, {{0, inTallBarOnly}}, {}, 1},
        PointerTrack{"AutoHiddenBarIsTwentyFourPoints", true, {{0, inTallBarOnly}}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuBarGestures, ReturningWhileTheFirstCheckWaitsRevealsAtThatCheckAndOnlyOnce) {
    GestureMac mac;
    mac.gestures->update(true, false);
    mac.moveAt(0, inBar);
    mac.moveAt(0.1, belowBar);
    mac.moveAt(0.2, inBar);
    mac.loop.advance(rt::milliseconds(260));
    EXPECT_EQ(mac.reveals(), 1u);  // the first check, 0.05 s after the return
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(mac.reveals(), 1u);
}

TEST(MenuBarGestures, NothingArmsWhileRevealedAndAPointerAtRestDoesNothing) {
    GestureMac mac;
    mac.gestures->update(true, false);
    mac.engine->revealed = true;
    mac.moveAt(0, inBar);
    mac.loop.advance(rt::seconds(1));
    EXPECT_FALSE(mac.gestures->hoverArmed());
    mac.engine->revealed = false;  // the lane tucks away under a resting pointer
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(mac.reveals(), 0u);
    mac.moveAt(0, inBar);
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(mac.reveals(), 1u);
}

TEST(MenuBarGestures, SwitchesOffInstallNoMonitorsAndEachSwitchItsOwn) {
    GestureMac mac;
    const auto before = mac.mac->world->globalMonitors().count();
    mac.gestures->update(false, false);
    EXPECT_EQ(mac.mac->world->globalMonitors().count(), before);
    mac.moveAt(0, inBar);
    mac.mac->world->person().scroll();
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(mac.reveals() + mac.toggles(), 0u);

    mac.gestures->update(true, true);
    mac.gestures->update(true, true);
    EXPECT_EQ(mac.mac->world->globalMonitors().count(), before + 2);
    mac.gestures->update(false, true);
    EXPECT_EQ(mac.mac->world->globalMonitors().count(), before + 1);
}

TEST(MenuBarGestures, AStreamOfScrollingTogglesOncePerHalfSecondAndNotBelowTheBar) {
    GestureMac mac;
    mac.gestures->update(false, true);
    mac.mac->world->person().moveMouse(inBar);
    for (int tenth = 0; tenth <= 12; ++tenth)
        mac.loop.schedule(rt::milliseconds(100 * tenth), [&] { mac.mac->world->person().scroll(); });
    mac.loop.advance(rt::seconds(2));
    EXPECT_EQ(mac.toggles(), 3u);  // at 0, 0.6 and 1.2 s

    mac.mac->world->person().moveMouse(belowBar);
    mac.mac->world->person().scroll();
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(mac.toggles(), 3u);
}

// A reconcile's drags cross the strip: the engine's own events must not reveal or toggle.
TEST(MenuBarGestures, InputThisProcessPostsItselfIsNotThePersons) {
    GestureMac mac;
    mac.gestures->update(true, true);
    auto events = mac.mac->world->events();
    auto source = events->createSource(platform::EventSourceStateId::hidSystem);
    auto moved = events->createMouseEvent(source, platform::EventType::mouseMoved, inBar, platform::MouseButton::left);
    platform::Event scroll;
    scroll.type = platform::EventType::scrollWheel;
    scroll.location = inBar;
    scroll.source = source;
    events->post(platform::EventTap::hid, *moved);
    events->post(platform::EventTap::hid, scroll);
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(mac.reveals() + mac.toggles(), 0u);

    mac.mac->world->person().scroll();  // the person, with the pointer where the engine left it
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(mac.toggles(), 1u);
}

}  // namespace
}  // namespace zorvel
