#pragma once

#include <filesystem>

namespace platform {

// Whether a program's bundle location is an application bundle (its extension is exactly "app"), not a bare
// executable run during development. "Zorvel.app/" names the same bundle as "Zorvel.app".
bool isApplicationBundle(std::filesystem::path bundlePath);

}  // namespace platform
