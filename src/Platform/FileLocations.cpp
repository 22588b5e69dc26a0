#include "Platform/FileLocations.hpp"

#include <system_error>

namespace platform {

std::filesystem::path zorvelDataFolder(const FileLocations& locations) {
    auto folder = locations.applicationSupportDirectory() / "Zorvel";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace platform
