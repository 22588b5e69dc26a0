#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "MenuBarEngine/MenuBarItemID.hpp"
#include "Platform/Geometry.hpp"
#include "Platform/RunningApplication.hpp"

namespace zorvel {

// One status item as a scan read it.
struct DiscoveredItem {
    std::string bundleID;  // "pid:" and the process id for a process without one
    std::string appName;
    platform::ProcessId pid = 0;
    std::optional<std::string> axIdentifier;  // only when unique among the application's items
    std::optional<std::string> title;
    platform::Rect frame;  // global display space
    std::int64_t ordinal = 0;

    MenuBarItemID id() const { return MenuBarItemID{bundleID, axIdentifier, title, ordinal}; }
};

}  // namespace zorvel
