#include "Sim/SimInputActivity.hpp"

#include "Sim/World.hpp"

namespace sim {

SimInputActivity::SimInputActivity(World& world) : world_(world) {}

double SimInputActivity::secondsSinceLastEvent(platform::EventSourceStateId, platform::EventType type) const {
    return world_.input().secondsSince(type);
}

}  // namespace sim
