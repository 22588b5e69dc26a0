#pragma once

#include "Platform/InputActivity.hpp"

namespace sim {

class World;

class SimInputActivity final : public platform::InputActivity {
public:
    explicit SimInputActivity(World& world);

    double secondsSinceLastEvent(platform::EventSourceStateId state, platform::EventType type) const override;

private:
    World& world_;
};

}  // namespace sim
