#include "Sim/ApplicationList.hpp"

#include <algorithm>

namespace sim {

std::vector<platform::RunningApplication> ApplicationList::runningApplications() const {
    std::lock_guard lock(mutex_);
    return running_;
}

std::optional<platform::RunningApplication> ApplicationList::frontmostApplication() const {
    std::lock_guard lock(mutex_);
    auto it = std::ranges::find(running_, frontmostPid_, &platform::RunningApplication::processIdentifier);
    if (it == running_.end()) return std::nullopt;
    return *it;
}

platform::ObserverToken ApplicationList::observe(platform::WorkspaceEvent event, std::function<void()> callback) {
    return observers_.add(event, std::move(callback));
}

void ApplicationList::launch(int pid, std::optional<std::string> bundleIdentifier) {
    {
        std::lock_guard lock(mutex_);
        running_.push_back({pid, std::move(bundleIdentifier)});
    }
    observers_.post(loop_, platform::WorkspaceEvent::didLaunchApplication);
}

void ApplicationList::quit(int pid) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(running_, [&](const auto& app) { return app.processIdentifier == pid; });
        if (frontmostPid_ == pid) frontmostPid_.reset();
    }
    observers_.post(loop_, platform::WorkspaceEvent::didTerminateApplication);
}

void ApplicationList::activate(int pid) {
    {
        std::lock_guard lock(mutex_);
        if (std::ranges::find(running_, pid, &platform::RunningApplication::processIdentifier) == running_.end())
            return;
        frontmostPid_ = pid;
    }
    observers_.post(loop_, platform::WorkspaceEvent::didActivateApplication);
}

}  // namespace sim
