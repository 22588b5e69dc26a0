#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Workspace.hpp"
#include "ZorvelUI/Triggers/RuleScene.hpp"

namespace zorvel::ApplicationNames {

// How Finder names an application bundle: its file name, every ".app" taken out ("Safari" for
// "/Applications/Safari.app").
std::string displayName(const std::filesystem::path& bundle);

// The installed application's display name, or the bundle identifier itself when the workspace knows no
// application by it.
std::string nameOf(const platform::Workspace& workspace, const std::string& bundleID);

ApplicationNamer from(std::shared_ptr<const platform::Workspace> workspace);

}  // namespace zorvel::ApplicationNames
