#pragma once

#include <string>

#include "MenuBarEngineClassic/ClassicEngineServices.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/World.hpp"

namespace classictest {

// Everything the Classic engine asks of the Mac, taken from one simulated world.
inline zorvel::classic::ClassicEngineServices classicServices(rt::MainLoop& loop, sim::World& world) {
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
            world.fileLocations()};
}

// Our three items come back where they were last time on the four-item bar: the always-hidden separator right
// of A, the hidden one right of B and the icon `iconOffset` points from the bar's right end (offsets of their
// right edges from it).
inline void rememberOwnItems(sim::World& world, double iconOffset = 100) {
    const std::string own = world.thisProcess().blueprint().bundleIdentifier;
    world.menuBar().setRememberedPosition(own, "zorvel-always-hidden-separator-v2", 184);
    world.menuBar().setRememberedPosition(own, "zorvel-hidden-separator-v2", 156);
    world.menuBar().setRememberedPosition(own, "zorvel-icon-v2", iconOffset);
}

}  // namespace classictest
