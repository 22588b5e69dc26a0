#pragma once

#include <memory>

#include "Platform/StatusItem.hpp"
#include "Sim/BarItem.hpp"
#include "Sim/SimStatusBarButton.hpp"

namespace sim {

class World;

// One of this process's status items; it leaves the bar when the last reference goes or it is removed.
class SimStatusItem final : public platform::StatusItem {
public:
    SimStatusItem(std::shared_ptr<World> world, ItemId item);
    ~SimStatusItem() override;

    double length() const override;
    void setLength(double length) override;
    std::string autosaveName() const override;
    void setAutosaveName(std::string name) override;
    std::shared_ptr<platform::StatusBarButton> button() const override;

    void remove();

private:
    std::shared_ptr<World> world_;
    ItemId item_;
    std::shared_ptr<SimStatusBarButton> button_;
};

}  // namespace sim
