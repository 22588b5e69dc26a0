#include "MenuBarEngine/CompetingManager.hpp"

#include <algorithm>

namespace zorvel::CompetingManager {

bool owns(std::string_view bundleID) { return bundleID.starts_with("com.surteesstudios.Bartender"); }

bool isRunning(const platform::Workspace& workspace) {
    return std::ranges::any_of(workspace.runningApplications(), [](const platform::RunningApplication& app) {
        return owns(app.bundleIdentifier.value_or(""));
    });
}

bool forgetItems(SectionLayout& layout) {
    std::size_t removed = 0;
    for (auto& [lane, ids] : layout.sections)
        removed += std::erase_if(ids, [](const MenuBarItemID& id) { return owns(id.bundleID); });
    if (removed == 0) return false;
    layout = layout.normalized();
    return true;
}

}  // namespace zorvel::CompetingManager
