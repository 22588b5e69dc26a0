#include "MenuBarEngine/InstalledApplications.hpp"

namespace zorvel {

InstalledApplications::InstalledApplications(std::shared_ptr<const platform::Workspace> workspace,
                                             const rt::MainLoop& loop)
    : workspace_(std::move(workspace)), loop_(loop) {}

bool InstalledApplications::isInstalled(const std::string& bundleID) {
    if (installed_.contains(bundleID)) return true;
    if (workspace_->urlForApplication(bundleID)) {
        installed_.insert(bundleID);
        notInstalledSince_.erase(bundleID);
        return true;
    }
    const auto since = notInstalledSince_.try_emplace(bundleID, loop_.now()).first->second;
    return loop_.now() - since < confirmation;
}

SectionLayout InstalledApplications::forgettingGone(const SectionLayout& layout, const std::set<std::string>& present) {
    for (const auto& bundleID : present) notInstalledSince_.erase(bundleID);
    return layout
        .forgetting([&](const std::string& bundleID) { return present.contains(bundleID) || isInstalled(bundleID); })
        .normalized();
}

}  // namespace zorvel
