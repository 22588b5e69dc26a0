#pragma once

#include <string_view>

#include "MenuBarEngine/SectionLayout.hpp"
#include "Platform/Workspace.hpp"

namespace zorvel {

// Another firm's menu-bar manager: while it runs, reconcile runs stand back; its items never stay in a layout.
namespace CompetingManager {

bool owns(std::string_view bundleID);
bool isRunning(const platform::Workspace& workspace);
// Takes its items out of every lane and normalises; whether any was there.
bool forgetItems(SectionLayout& layout);

}  // namespace CompetingManager

}  // namespace zorvel
