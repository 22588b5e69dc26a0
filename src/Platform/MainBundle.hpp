#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The bundle this process runs from.
class MainBundle {
public:
    virtual ~MainBundle() = default;

    virtual std::filesystem::path bundlePath() const = 0;
    virtual std::optional<std::string> bundleIdentifier() const = 0;
    // An entry of the bundle's information dictionary, e.g. "CFBundleShortVersionString", "CFBundleVersion".
    virtual std::optional<std::string> infoValue(const std::string& key) const = 0;
};

}  // namespace platform
