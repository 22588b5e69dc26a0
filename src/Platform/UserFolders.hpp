#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The user domain's standard folders beyond the home and Application Support.
class UserFolders {
public:
    virtual ~UserFolders() = default;
    // The first Desktop folder ("~/Desktop"); none when the system names none.
    virtual std::optional<std::filesystem::path> desktopDirectory() const = 0;
};

}  // namespace platform
