#include "SimFixture.hpp"

namespace simtest {

using platform::EventType;

sim::ApplicationSpec appWithItems(const std::string& bundleIdentifier, std::vector<double> lengths) {
    sim::ApplicationSpec app;
    app.bundleIdentifier = bundleIdentifier;
    app.name = bundleIdentifier.substr(bundleIdentifier.rfind('.') + 1);
    for (double length : lengths) {
        sim::StatusItemSpec item;
        item.length = length;
        app.items.push_back(item);
    }
    return app;
}

sim::Scenario smallMac() {
    sim::Scenario s;
    sim::DisplaySpec display;
    display.id = 7;
    display.name = "Test Display";
    display.frame = platform::Rect::make(0, 0, 1000, 600);
    display.menuBarThickness = 24;
    s.displays.push_back(display);
    s.menuBar.itemSpacing = 0;
    s.applications = {appWithItems("com.a", {20}), appWithItems("com.b", {30}), appWithItems("com.c", {40})};
    auto system = appWithItems("com.apple.controlcenter", {50});
    system.system = true;
    s.applications.push_back(system);
    return s;
}

sim::Scenario smallMacWithLateApp() {
    auto scenario = smallMac();
    auto late = appWithItems("com.late", {30});
    late.running = false;
    scenario.applications.push_back(late);
    return scenario;
}

void SimTest::start(const sim::Scenario& scenario) { world = sim::World::create(loop, root.path(), scenario); }

sim::ItemId SimTest::itemOf(const std::string& app, std::size_t index) const {
    auto pid = world->applications().pidOf(app);
    EXPECT_TRUE(pid) << app;
    return world->menuBar().itemsOf(pid.value_or(0)).at(index);
}

platform::Rect SimTest::frameOf(const std::string& app, std::size_t index) const {
    auto placed = world->menuBar().placed(itemOf(app, index));
    EXPECT_TRUE(placed) << app;
    return placed ? placed->frame : platform::Rect{};
}

std::vector<std::string> SimTest::order() const {
    std::vector<std::string> keys;
    for (const auto& placed : world->menuBar().placedItems()) {
        if (placed.owner == world->applications().thisProcess()) {
            keys.push_back("self");
        } else {
            keys.push_back(world->applications().byPid(placed.owner)->blueprint.key());
        }
    }
    return keys;
}

void SimTest::postCommandDrag(platform::Point from, platform::Point to, rt::Duration hold, bool commandKey) {
    auto events = world->events();
    auto source = events->createSource(platform::EventSourceStateId::combinedSession);
    auto post = [&](EventType type, platform::Point at) {
        auto event = events->createMouseEvent(source, type, at, platform::MouseButton::left);
        event->flags = platform::eventFlags::command;
        event->clickState = 1;
        events->post(platform::EventTap::hid, *event);
    };
    auto key = [&](bool down) {
        auto event = events->createKeyboardEvent(source, platform::keyCodes::command, down);
        event->flags = down ? platform::eventFlags::command : 0;
        events->post(platform::EventTap::hid, *event);
    };
    world->cursor()->warp(from);
    if (commandKey) key(true);
    post(EventType::leftMouseDown, from);
    loop.blockingSleep(hold);
    for (int i = 1; i <= 5; ++i) {
        post(EventType::leftMouseDragged, {from.x + (to.x - from.x) * i / 5, from.y});
        loop.blockingSleep(rt::milliseconds(3));
    }
    post(EventType::leftMouseUp, to);
    if (commandKey) key(false);
}

void SimTest::postClick(platform::Point at, platform::MouseButton button, platform::EventFlags flags) {
    auto events = world->events();
    auto source = events->createSource(platform::EventSourceStateId::combinedSession);
    bool right = button == platform::MouseButton::right;
    for (auto type : {right ? EventType::rightMouseDown : EventType::leftMouseDown,
                      right ? EventType::rightMouseUp : EventType::leftMouseUp}) {
        auto event = events->createMouseEvent(source, type, at, button);
        event->flags = flags;
        event->clickState = 1;
        events->post(platform::EventTap::hid, *event);
    }
}

}  // namespace simtest
