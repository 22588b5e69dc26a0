#pragma once

#include <filesystem>

// The update window at each stage of one update, in light and dark: "update-found-light.png" and so on.
// False when a picture could not be written.
bool writeUpdateScreens(const std::filesystem::path& folder);
