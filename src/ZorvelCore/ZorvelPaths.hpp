#pragma once

#include <filesystem>
#include <string_view>

#include "Platform/FileLocations.hpp"

namespace zorvel {

// The app's data folder ("Application Support/Zorvel") and the places inside it. Reaching a folder creates it
// (with missing parents); a failure to create it is ignored and shows up at the first write into it.
class ZorvelPaths {
public:
    explicit ZorvelPaths(const platform::FileLocations& locations);
    // A data folder somewhere else (tools, tests).
    static ZorvelPaths at(std::filesystem::path dataFolder);

    std::filesystem::path root() const;
    // A file directly inside the data folder; the folder is created, the file is not.
    std::filesystem::path file(std::string_view name) const;
    std::filesystem::path backups() const;

private:
    explicit ZorvelPaths(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path folder_;
};

}  // namespace zorvel
