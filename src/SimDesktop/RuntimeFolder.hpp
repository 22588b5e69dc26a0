#pragma once

#include <filesystem>

namespace simdesktop {

// Qt keeps per-user runtime files in XDG_RUNTIME_DIR and notes on every start that it is not set, as in a
// container or a bare ssh session. When it is not set, this sets it to a folder of the user's own under
// `temporary`, readable by nobody else: "zorvel-runtime-<uid>", or a fresh one when that name is taken by a
// folder that is not private. Returns the folder in force.
std::filesystem::path provideRuntimeFolder(
    const std::filesystem::path& temporary = std::filesystem::temp_directory_path());

}  // namespace simdesktop
