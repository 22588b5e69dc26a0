#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct ProcessOutcome {
    int exitStatus = 0;
    // Standard output and standard error joined, as read after the exit.
    std::string output;
};

// Starts auxiliary programs by executable path. A failure to start comes back as the error's description.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts the program and blocks until it exits.
    virtual std::expected<ProcessOutcome, std::string> run(const std::filesystem::path& executable,
                                                           const std::vector<std::string>& arguments) = 0;
    // Starts the program and does not wait for it.
    virtual std::expected<void, std::string> start(const std::filesystem::path& executable,
                                                   const std::vector<std::string>& arguments) = 0;
};

}  // namespace platform
