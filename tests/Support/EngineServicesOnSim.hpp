#pragma once

#include <memory>

#include "MenuBarEngine/EngineServices.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/ProcessLauncher.hpp"
#include "Sim/SystemLog.hpp"
#include "Sim/World.hpp"

namespace testsupport {

// Everything an engine asks of the Mac, taken from one simulated world; programs it starts are only
// recorded, and its system log is kept in memory.
inline zorvel::EngineServices engineServices(rt::MainLoop& loop, sim::World& world,
                                             std::shared_ptr<sim::ProcessLauncher> launcher = nullptr,
                                             std::shared_ptr<sim::SystemLog> log = nullptr) {
    return {loop,
            world.screens(),
            world.workspace(),
            world.statusBar(),
            world.accessibilityService(),
            world.events(),
            world.cursor(),
            world.inputActivity(),
            world.screenCapture(),
            world.processInfo(),
            world.fileLocations(),
            launcher ? launcher : std::make_shared<sim::ProcessLauncher>(),
            world.mainBundle(),
            log ? log : std::make_shared<sim::SystemLog>()};
}

}  // namespace testsupport
