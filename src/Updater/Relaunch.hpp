#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "Platform/ProcessLauncher.hpp"

namespace updater {

// Starting the app again once this copy has quit: a shell waits for the process to end, then opens the
// bundle. The caller quits right after.
namespace Relaunch {

inline constexpr const char* script =
    "for i in $(seq 1 50); do pgrep -x Zorvel >/dev/null || break; sleep 0.2; done; /usr/bin/open \"$0\"";

std::expected<void, std::string> start(platform::ProcessLauncher& processes, const std::filesystem::path& bundle);

}  // namespace Relaunch

}  // namespace updater
