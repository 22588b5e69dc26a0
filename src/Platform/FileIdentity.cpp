#include "Platform/FileIdentity.hpp"

namespace platform {

std::optional<FileIdentity> FileIdentity::of(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return std::nullopt;
    FileIdentity identity{path, 0, std::filesystem::last_write_time(path, error)};
    if (error) return std::nullopt;
    if (std::filesystem::is_regular_file(status)) identity.size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    return identity;
}

}  // namespace platform
