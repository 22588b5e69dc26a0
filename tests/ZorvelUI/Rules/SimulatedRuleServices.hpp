#pragma once

#include <memory>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/Mac.hpp"
#include "Support/TemporaryFolder.hpp"

namespace zorvel::testing {

// The parts of a simulated Mac that the rule monitors, gates and notifier talk to, on one virtual loop.
struct SimulatedRuleServices {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder home;
    std::shared_ptr<sim::Mac> whole = sim::Mac::create(loop, home.path(), sim::Scenario{});
    std::shared_ptr<sim::World> world = whole->world;
    sim::Applications& applications = world->applications();
    std::shared_ptr<platform::Workspace> workspace = world->workspace();
    std::shared_ptr<sim::DistributedNotificationCenter> distributed = whole->distributedNotifications;
    std::shared_ptr<sim::Focus> focus = whole->focus;
    std::shared_ptr<sim::LocationAuthorization> location = whole->location;
    std::shared_ptr<sim::WiFi> wifi = whole->wifi;
    std::shared_ptr<sim::PowerSources> power = whole->powerSources;
    std::shared_ptr<sim::NotificationCenter> notifications = whole->notificationCenter;
    std::shared_ptr<sim::AppleEvents> appleEvents = whole->appleEvents;
    std::shared_ptr<sim::OpenedUrls> urls = whole->openedUrls;
};

}  // namespace zorvel::testing
