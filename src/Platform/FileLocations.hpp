#pragma once

#include <filesystem>

namespace platform {

// Where the user's files live: the simulated Mac maps its home to a real folder.
class FileLocations {
public:
    virtual ~FileLocations() = default;
    virtual std::filesystem::path homeDirectory() const = 0;
    // The user domain's Application Support directory ("~/Library/Application Support").
    virtual std::filesystem::path applicationSupportDirectory() const = 0;
};

// The app's data folder, "Application Support/Zorvel". Every call asks for the folder to be created (with
// intermediate folders); a failure to create it is ignored and the location is returned all the same.
std::filesystem::path zorvelDataFolder(const FileLocations& locations);

}  // namespace platform
