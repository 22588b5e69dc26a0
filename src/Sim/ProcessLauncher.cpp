#include "Sim/ProcessLauncher.hpp"

#include "Sim/World.hpp"

namespace sim {

void ProcessLauncher::answer(const std::filesystem::path& executable, platform::ProcessOutcome outcome) {
    std::lock_guard lock(mutex_);
    answers_[executable] = std::move(outcome);
}

void ProcessLauncher::failToStart(const std::filesystem::path& executable, std::string description) {
    std::lock_guard lock(mutex_);
    failures_[executable] = std::move(description);
}

std::expected<platform::ProcessOutcome, std::string> ProcessLauncher::run(const std::filesystem::path& executable,
                                                                         const std::vector<std::string>& arguments) {
    return launch({executable, arguments, true});
}

std::expected<void, std::string> ProcessLauncher::start(const std::filesystem::path& executable,
                                                        const std::vector<std::string>& arguments) {
    auto outcome = launch({executable, arguments, false});
    if (!outcome) return std::unexpected(outcome.error());
    return {};
}

std::expected<platform::ProcessOutcome, std::string> ProcessLauncher::launch(Launch launch) {
    std::lock_guard lock(mutex_);
    launches_.push_back(launch);
    if (auto failure = failures_.find(launch.executable); failure != failures_.end())
        return std::unexpected(failure->second);
    if (auto answer = answers_.find(launch.executable); answer != answers_.end()) return answer->second;
    if (launch.executable == "/usr/bin/killall" && launch.arguments == std::vector<std::string>{"MenuBarAgent"}) {
        auto world = world_.lock();
        platform::ProcessOutcome outcome;
        if (!world || !world->restartMenuBarAgent()) outcome.exitStatus = 1;
        return outcome;
    }
    return platform::ProcessOutcome{};
}

std::vector<ProcessLauncher::Launch> ProcessLauncher::launches() const {
    std::lock_guard lock(mutex_);
    return launches_;
}

}  // namespace sim
