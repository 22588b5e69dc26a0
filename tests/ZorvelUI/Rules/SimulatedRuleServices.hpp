#pragma once

#include <memory>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/AppleEvents.hpp"
#include "Sim/DistributedNotificationCenter.hpp"
#include "Sim/Focus.hpp"
#include "Sim/LocationAuthorization.hpp"
#include "Sim/NotificationCenter.hpp"
#include "Sim/OpenedUrls.hpp"
#include "Sim/PowerSources.hpp"
#include "Sim/WiFi.hpp"
#include "Sim/World.hpp"
#include "Support/TemporaryFolder.hpp"

namespace zorvel::testing {

// The parts of a simulated Mac that the rule monitors, gates and notifier talk to, on one virtual loop.
struct SimulatedRuleServices {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder home;
    std::shared_ptr<sim::World> world = sim::World::create(loop, home.path(), sim::Scenario{});
    sim::Applications& applications = world->applications();
    std::shared_ptr<platform::Workspace> workspace = world->workspace();
    std::shared_ptr<sim::DistributedNotificationCenter> distributed =
        std::make_shared<sim::DistributedNotificationCenter>(loop);
    std::shared_ptr<sim::Focus> focus = std::make_shared<sim::Focus>(loop, distributed);
    std::shared_ptr<sim::LocationAuthorization> location = std::make_shared<sim::LocationAuthorization>(loop);
    std::shared_ptr<sim::WiFi> wifi = std::make_shared<sim::WiFi>(loop, location);
    std::shared_ptr<sim::PowerSources> power = std::make_shared<sim::PowerSources>(loop);
    std::shared_ptr<sim::NotificationCenter> notifications = std::make_shared<sim::NotificationCenter>(loop);
    std::shared_ptr<sim::AppleEvents> appleEvents = std::make_shared<sim::AppleEvents>(loop);
    std::shared_ptr<sim::OpenedUrls> urls = std::make_shared<sim::OpenedUrls>();
};

}  // namespace zorvel::testing
