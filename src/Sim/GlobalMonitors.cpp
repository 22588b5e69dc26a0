#include "Sim/GlobalMonitors.hpp"

#include <vector>

#include "Sim/World.hpp"

namespace sim {

GlobalMonitors::GlobalMonitors(World& world) : world_(world) {}

std::optional<platform::MonitorHandle> GlobalMonitors::addGlobalMonitor(platform::EventMask mask, Handler handler) {
    auto guard = world_.lock();
    auto handle = next_++;
    monitors_.emplace(handle, std::pair{mask, std::move(handler)});
    return handle;
}

void GlobalMonitors::removeMonitor(platform::MonitorHandle handle) {
    auto guard = world_.lock();
    monitors_.erase(handle);
}

std::size_t GlobalMonitors::count() const {
    auto guard = world_.lock();
    return monitors_.size();
}

platform::Point GlobalMonitors::mouseLocation() const {
    auto guard = world_.lock();
    auto global = world_.input().cursor();
    return {global.x, world_.displays().primaryDisplayHeight() - global.y};
}

bool GlobalMonitors::goesToThisProcess(const platform::Event& event) const {
    const auto self = world_.applications().thisProcess();
    if (event.isMouse()) {
        auto hit = world_.menuBar().hitTest(event.location);
        return hit && hit->owner == self;
    }
    return world_.applications().frontmost() == self;
}

void GlobalMonitors::delivered(const platform::Event& event) {
    auto guard = world_.lock();
    if (monitors_.empty() || goesToThisProcess(event)) return;
    auto weak = world_.weak();
    world_.loop().post([weak, event] {
        if (auto world = weak.lock()) world->globalMonitors().dispatch(event);
    });
}

void GlobalMonitors::dispatch(const platform::Event& event) {
    std::vector<Handler> matching;
    {
        auto guard = world_.lock();
        for (const auto& [handle, monitor] : monitors_)
            if (platform::maskMatches(monitor.first, event.type)) matching.push_back(monitor.second);
    }
    for (const auto& handler : matching) handler(event);
}

}  // namespace sim
