#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/ProcessLauncher.hpp"

namespace sim {

class World;

// Programs the app starts on the simulated Mac: every launch is recorded and answered from a script (exit
// status 0 and no output unless told otherwise); nothing really runs, but for "/usr/bin/killall MenuBarAgent",
// which restarts the world's menu-bar agent (status 1, as killall answers, when none runs). Any thread.
class ProcessLauncher final : public platform::ProcessLauncher {
public:
    explicit ProcessLauncher(std::weak_ptr<World> world = {}) : world_(std::move(world)) {}

    struct Launch {
        std::filesystem::path executable;
        std::vector<std::string> arguments;
        bool waited = false;
        friend bool operator==(const Launch&, const Launch&) = default;
    };

    void answer(const std::filesystem::path& executable, platform::ProcessOutcome outcome);
    void failToStart(const std::filesystem::path& executable, std::string description);

    std::expected<platform::ProcessOutcome, std::string> run(const std::filesystem::path& executable,
                                                             const std::vector<std::string>& arguments) override;
    std::expected<void, std::string> start(const std::filesystem::path& executable,
                                           const std::vector<std::string>& arguments) override;

    std::vector<Launch> launches() const;

private:
    std::expected<platform::ProcessOutcome, std::string> launch(Launch launch);

    mutable std::mutex mutex_;
    std::map<std::filesystem::path, platform::ProcessOutcome> answers_;
    std::map<std::filesystem::path, std::string> failures_;
    std::vector<Launch> launches_;
    std::weak_ptr<World> world_;
};

}  // namespace sim
