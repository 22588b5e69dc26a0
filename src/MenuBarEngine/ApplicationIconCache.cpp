#include "MenuBarEngine/ApplicationIconCache.hpp"

namespace zorvel {

ApplicationIconCache::ApplicationIconCache(std::shared_ptr<const platform::Workspace> workspace)
    : workspace_(std::move(workspace)) {}

platform::ImageRef ApplicationIconCache::iconOf(platform::ProcessId pid) {
    auto app = workspace_->runningApplication(pid);
    if (!app) return nullptr;
    if (!app->bundleURL) return workspace_->iconOfApplication(pid);
    auto found = icons_.find(*app->bundleURL);
    if (found != icons_.end()) return found->second;
    auto icon = workspace_->iconOfApplication(pid);
    if (icon) icons_.emplace(*app->bundleURL, icon);
    return icon;
}

}  // namespace zorvel
