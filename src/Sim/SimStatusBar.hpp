#pragma once

#include "Platform/StatusBar.hpp"

namespace sim {

class World;

// The system status bar as this process sees it: the items it makes belong to this process.
class SimStatusBar final : public platform::StatusBar {
public:
    explicit SimStatusBar(World& world);

    std::shared_ptr<platform::StatusItem> statusItem(double length) override;
    void removeStatusItem(const std::shared_ptr<platform::StatusItem>& item) override;
    double thickness() const override;

private:
    World& world_;
};

}  // namespace sim
