#pragma once

#include <memory>

#include "MenuBarEngine/HostEngine.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/World.hpp"

namespace zorvel {

// The Classic engine over the simulated Mac's services. Kept apart from the Qt code: the engine's headers use
// names that Qt's keywords would take.
std::shared_ptr<HostEngine> classicEngineOn(rt::MainLoop& loop, sim::World& world);

}  // namespace zorvel
