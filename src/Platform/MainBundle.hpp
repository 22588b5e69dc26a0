#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Where the running program lives: an application bundle ("Zorvel.app") or, during development, a bare
// executable.
struct MainBundle {
    std::optional<std::string> bundleIdentifier;
    std::filesystem::path bundlePath;

    // The bundle's file name extension is exactly "app".
    bool isApplicationBundle() const;
};

}  // namespace platform
