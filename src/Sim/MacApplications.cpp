#include "Sim/MacApplications.hpp"

#include "Sim/World.hpp"

namespace sim {

MacApplications::MacApplications(std::shared_ptr<World> world, std::shared_ptr<ProcessRegistry> registry)
    : world_(std::move(world)), registry_(std::move(registry)) {}

std::vector<platform::RunningApplication> MacApplications::runningApplications(
    const std::string& bundleIdentifier) const {
    std::vector<platform::RunningApplication> found;
    for (auto& app : world_->applications().runningApplications())
        if (app.bundleIdentifier == bundleIdentifier) found.push_back(std::move(app));
    for (auto& app : registry_->runningApplications(bundleIdentifier)) found.push_back(std::move(app));
    return found;
}

bool MacApplications::isOtherCopy(platform::ProcessId pid) const {
    return !world_->applications().byPid(pid).has_value();
}

void MacApplications::activate(platform::ProcessId pid) {
    if (isOtherCopy(pid)) return registry_->activate(pid);
    if (auto app = world_->applications().byPid(pid)) world_->applications().activate(app->blueprint.key());
}

void MacApplications::openUrls(platform::ProcessId pid, const std::vector<std::string>& urls) {
    if (isOtherCopy(pid)) registry_->openUrls(pid, urls);
}

void MacApplications::terminate(platform::ProcessId pid) {
    if (isOtherCopy(pid)) return registry_->terminate(pid);
    if (auto app = world_->applications().byPid(pid)) world_->applications().quit(app->blueprint.key());
}

platform::Subscription MacApplications::onActivate(std::function<void()> callback) {
    return registry_->onActivate(std::move(callback));
}

platform::Subscription MacApplications::onOpenUrls(std::function<void(const std::vector<std::string>&)> callback) {
    return registry_->onOpenUrls(std::move(callback));
}

platform::Subscription MacApplications::onTerminate(std::function<void()> callback) {
    return registry_->onTerminate(std::move(callback));
}

}  // namespace sim
