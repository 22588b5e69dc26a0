#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

// One version of a file or bundle, told apart without reading it: its path, size and modification time. What
// is made from a file (a decoded picture, a verdict on it) is kept by this identity and made again when the
// file changes.
struct FileIdentity {
    std::filesystem::path path;
    std::uintmax_t size = 0;  // 0 for a folder
    std::filesystem::file_time_type modified;

    // None when nothing is there.
    static std::optional<FileIdentity> of(const std::filesystem::path& path);

    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

}  // namespace platform
