#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace platform {

// File operations on the Mac's own paths ("/Applications/Zorvel.app"). Failures carry the system's
// localized description.
class FileManager {
public:
    using Result = std::expected<void, std::string>;

    virtual ~FileManager() = default;

    virtual bool fileExists(const std::filesystem::path& path) const = 0;
    virtual bool isWritableFile(const std::filesystem::path& path) const = 0;
    virtual Result removeItem(const std::filesystem::path& path) = 0;
    // Copies a file or a whole folder; fails when something exists at `to`.
    virtual Result copyItem(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Fails when something exists at `to`.
    virtual Result moveItem(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual Result trashItem(const std::filesystem::path& path) = 0;
    // Swaps two items in one step: each path then holds what the other held, and no reader ever sees
    // neither. Both must exist on the same volume.
    virtual Result exchangeItems(const std::filesystem::path& a, const std::filesystem::path& b) = 0;
    // Where a path of the Mac is for this process's own file calls (the path itself on a Mac).
    virtual std::filesystem::path fileSystemPath(const std::filesystem::path& path) const = 0;
};

}  // namespace platform
