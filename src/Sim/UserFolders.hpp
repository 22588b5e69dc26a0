#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

#include "Platform/UserFolders.hpp"

namespace sim {

// The simulated Mac's Desktop: "Desktop" in its home, made when the Mac is, as a real home has one.
class UserFolders final : public platform::UserFolders {
public:
    explicit UserFolders(std::filesystem::path home) : desktop_(std::move(home) / "Desktop") {
        std::error_code ignored;
        std::filesystem::create_directories(desktop_, ignored);
    }
    std::optional<std::filesystem::path> desktopDirectory() const override { return desktop_; }

private:
    std::filesystem::path desktop_;
};

}  // namespace sim
