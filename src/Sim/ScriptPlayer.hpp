#pragma once

#include <vector>

#include "Sim/ScriptStep.hpp"

namespace sim {

class World;

// Plays a scenario's script on the world's loop.
class ScriptPlayer {
public:
    // Each step runs at its time after now, or, when it waits for a moment, at the first such moment from
    // that time on.
    static void schedule(World& world, const std::vector<ScriptStep>& script);
    static void perform(World& world, const ScriptStep::Action& action);
};

}  // namespace sim
