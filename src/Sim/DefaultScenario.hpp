#pragma once

#include "Sim/Scenario.hpp"

namespace sim {

// The Mac that tests, the tools and the desktop window start from: a 1512 x 982 notched laptop display, the
// system's own menu-bar items, Finder frontmost, and fifteen or so third-party items.
Scenario defaultScenario();

}  // namespace sim
