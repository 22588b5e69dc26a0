#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "Platform/RunningApplications.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/FileWatch.hpp"

namespace sim {

// The live copies of apps on one simulated Mac, shared by every process that runs with the same simulated
// home: each process announces itself in a folder of the home, and requests to another process (come
// forward, open URLs, quit) are lines in a file that it takes as soon as they are written (a watch on the
// folder, so an idle process is not woken). Entries of processes that are gone are ignored.
class ProcessRegistry final : public platform::RunningApplications {
public:
    using LivenessCheck = std::function<bool(platform::ProcessId)>;

    // `folder` is inside the simulated home; by default a process is alive while the kernel knows its id.
    ProcessRegistry(rt::MainLoop& loop, std::filesystem::path folder, platform::RunningApplication self,
                    LivenessCheck isAlive = {});
    ~ProcessRegistry() override;
    ProcessRegistry(const ProcessRegistry&) = delete;
    ProcessRegistry& operator=(const ProcessRegistry&) = delete;

    static std::filesystem::path folderIn(const std::filesystem::path& home) { return home / ".processes"; }

    // Lists this process and starts taking its requests.
    void announce();

    // The other live copies; this process is listed by its own workspace.
    std::vector<platform::RunningApplication> runningApplications(const std::string& bundleIdentifier) const override;
    void activate(platform::ProcessId pid) override;
    void openUrls(platform::ProcessId pid, const std::vector<std::string>& urls) override;
    void terminate(platform::ProcessId pid) override;

    platform::Subscription onActivate(std::function<void()> callback) override;
    platform::Subscription onOpenUrls(std::function<void(const std::vector<std::string>&)> callback) override;
    platform::Subscription onTerminate(std::function<void()> callback) override;

private:
    void send(platform::ProcessId pid, const rt::json::Value& request);
    void takeRequests();
    void pollRequests();
    void deliver(const rt::json::Value& request);
    std::filesystem::path entryFile(platform::ProcessId pid) const;
    std::filesystem::path requestFile(platform::ProcessId pid) const;

    template <typename F>
    platform::Subscription subscribe(std::map<int, F>& table, F callback);

    rt::MainLoop& loop_;
    std::filesystem::path folder_;
    platform::RunningApplication self_;
    LivenessCheck isAlive_;
    bool announced_ = false;
    std::unique_ptr<FileWatch> requestWatch_;
    int nextSubscriber_ = 1;
    std::map<int, std::function<void()>> activateCallbacks_;
    std::map<int, std::function<void(const std::vector<std::string>&)>> openCallbacks_;
    std::map<int, std::function<void()>> terminateCallbacks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sim
