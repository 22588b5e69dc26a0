#include "ZorvelUI/Triggers/ApplicationNames.hpp"

namespace zorvel::ApplicationNames {

std::string displayName(const std::filesystem::path& bundle) {
    auto name = bundle.filename().empty() ? bundle.parent_path().filename().string() : bundle.filename().string();
    for (auto at = name.find(".app"); at != std::string::npos; at = name.find(".app")) name.erase(at, 4);
    return name;
}

std::string nameOf(const platform::Workspace& workspace, const std::string& bundleID) {
    if (auto url = workspace.urlForApplication(bundleID)) return displayName(*url);
    return bundleID;
}

ApplicationNamer from(std::shared_ptr<const platform::Workspace> workspace) {
    return [workspace = std::move(workspace)](const std::string& bundleID) {
        return workspace ? nameOf(*workspace, bundleID) : bundleID;
    };
}

}  // namespace zorvel::ApplicationNames
