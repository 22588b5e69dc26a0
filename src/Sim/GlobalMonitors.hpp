#pragma once

#include <map>

#include "Platform/GlobalEventMonitors.hpp"

namespace sim {

class World;

// The global event monitors of the simulated Mac. The person's input and posted events reach them once
// delivered, unless they went to this process: a press on one of its own status items, or a key while it
// is frontmost. Handlers run on the world's loop.
class GlobalMonitors final : public platform::GlobalEventMonitors {
public:
    explicit GlobalMonitors(World& world);

    std::optional<platform::MonitorHandle> addGlobalMonitor(platform::EventMask mask, Handler handler) override;
    void removeMonitor(platform::MonitorHandle handle) override;
    platform::Point mouseLocation() const override;

    // Called by the world for every event it delivered, from any thread.
    void delivered(const platform::Event& event);
    std::size_t count() const;

private:
    bool goesToThisProcess(const platform::Event& event) const;
    void dispatch(const platform::Event& event);

    World& world_;
    platform::MonitorHandle next_ = 1;
    std::map<platform::MonitorHandle, std::pair<platform::EventMask, Handler>> monitors_;
};

}  // namespace sim
