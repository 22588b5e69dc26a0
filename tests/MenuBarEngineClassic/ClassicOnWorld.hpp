#pragma once

#include <string>

#include "Sim/World.hpp"
#include "Support/EngineServicesOnSim.hpp"

namespace classictest {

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
