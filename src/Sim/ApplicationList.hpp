#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/RunningApplicationsSource.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/CallbackRegistry.hpp"

namespace sim {

// The running applications and which one is frontmost; launching, quitting and activating post the
// workspace notifications on the main loop.
class ApplicationList final : public platform::RunningApplicationsSource {
public:
    explicit ApplicationList(rt::MainLoop& loop) : loop_(loop) {}

    std::vector<platform::RunningApplication> runningApplications() const override;
    std::optional<platform::RunningApplication> frontmostApplication() const override;
    platform::ObserverToken observe(platform::WorkspaceEvent event, std::function<void()> callback) override;

    void launch(int pid, std::optional<std::string> bundleIdentifier);
    void quit(int pid);
    // Makes a running application frontmost.
    void activate(int pid);

private:
    rt::MainLoop& loop_;
    mutable std::mutex mutex_;
    std::vector<platform::RunningApplication> running_;
    std::optional<int> frontmostPid_;
    CallbackRegistry<platform::WorkspaceEvent> observers_;
};

}  // namespace sim
