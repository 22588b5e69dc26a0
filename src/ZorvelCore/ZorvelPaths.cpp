#include "ZorvelCore/ZorvelPaths.hpp"

#include <system_error>

namespace zorvel {

namespace {

std::filesystem::path created(std::filesystem::path folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace

ZorvelPaths::ZorvelPaths(const platform::FileLocations& locations)
    : folder_(locations.applicationSupportDirectory() / "Zorvel") {}

ZorvelPaths ZorvelPaths::at(std::filesystem::path dataFolder) {
    return ZorvelPaths(std::move(dataFolder));
}

std::filesystem::path ZorvelPaths::root() const {
    return created(folder_);
}

std::filesystem::path ZorvelPaths::file(std::string_view name) const {
    return root() / name;
}

std::filesystem::path ZorvelPaths::backups() const {
    return created(folder_ / "backups");
}

}  // namespace zorvel
