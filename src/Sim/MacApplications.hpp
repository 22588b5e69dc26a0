#pragma once

#include <memory>

#include "Platform/RunningApplications.hpp"
#include "Sim/ProcessRegistry.hpp"

namespace sim {

class World;

// The running applications of one simulated Mac: the world's own applications, and the other live copies of
// this app that other processes run on the same Mac (through the process registry). Requests go to whichever
// runs the process; requests for this process come from the registry.
class MacApplications final : public platform::RunningApplications {
public:
    MacApplications(std::shared_ptr<World> world, std::shared_ptr<ProcessRegistry> registry);

    std::vector<platform::RunningApplication> runningApplications(const std::string& bundleIdentifier) const override;
    void activate(platform::ProcessId pid) override;
    void openUrls(platform::ProcessId pid, const std::vector<std::string>& urls) override;
    void terminate(platform::ProcessId pid) override;
    platform::Subscription onActivate(std::function<void()> callback) override;
    platform::Subscription onOpenUrls(std::function<void(const std::vector<std::string>&)> callback) override;
    platform::Subscription onTerminate(std::function<void()> callback) override;

private:
    bool isOtherCopy(platform::ProcessId pid) const;

    std::shared_ptr<World> world_;
    std::shared_ptr<ProcessRegistry> registry_;
};

}  // namespace sim
