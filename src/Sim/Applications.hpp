#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Workspace.hpp"
#include "Sim/ApplicationSpec.hpp"
#include "Sim/Notifier.hpp"

namespace sim {

class World;

// The application registry: installed applications, running processes (this one included), the frontmost
// one, and the workspace notifications their launches, quits and activations post. Listings come in launch
// order. Applications are named by
// their key (bundle identifier, or name without one).
class Applications final : public platform::Workspace {
public:
    struct Application {
        ApplicationSpec blueprint;
        std::optional<platform::ProcessId> pid;  // while running
        platform::ImageRef icon;
        std::filesystem::path bundlePath;
        std::uint64_t launchOrder = 0;
    };

    explicit Applications(World& world);

    // Registers an application; a running one is launched at once, its items seated immediately when
    // `seatItemsNow` (a Mac that was already running), else after the seating delay.
    void add(ApplicationSpec blueprint, bool seatItemsNow = false);
    // Registers this process, running, without items of its own (it makes them through the status bar).
    platform::ProcessId addThisProcess(ApplicationSpec blueprint);

    platform::ProcessId launch(const std::string& key);
    void quit(const std::string& key);
    void activate(const std::string& key);
    void setInstalled(const std::string& key, bool installed);
    void setHung(const std::string& key, bool hung);
    // The icon the workspace hands out for the application; none: it has no icon image.
    void setIcon(const std::string& key, platform::ImageRef icon);
    // Every application's icon as the world's artwork draws it now.
    void redrawIcons();

    platform::ProcessId thisProcess() const;
    std::optional<platform::ProcessId> pidOf(const std::string& key) const;
    std::optional<Application> application(const std::string& key) const;
    std::optional<Application> byPid(platform::ProcessId pid) const;
    std::optional<platform::ProcessId> frontmost() const;
    std::vector<Application> all() const;
    // For a caller that holds the world's lock: the application running as pid, without a copy; valid while
    // the lock is held.
    const Application* findByPid(platform::ProcessId pid) const;
    // How many application icons the workspace has drawn: listings draw none.
    int iconsDrawn() const;

    // platform::Workspace
    std::vector<platform::RunningApplication> runningApplications() const override;
    std::optional<platform::RunningApplication> runningApplication(platform::ProcessId pid) const override;
    platform::ImageRef iconOfApplication(platform::ProcessId pid) const override;
    std::optional<platform::RunningApplication> frontmostApplication() const override;
    std::optional<std::filesystem::path> urlForApplication(const std::string& bundleIdentifier) const override;
    platform::Subscription onDidLaunchApplication(ApplicationCallback callback) override;
    platform::Subscription onDidTerminateApplication(ApplicationCallback callback) override;
    platform::Subscription onDidActivateApplication(ApplicationCallback callback) override;

private:
    Application& find(const std::string& key);
    platform::RunningApplication snapshot(const Application& app) const;
    platform::ProcessId start(Application& app, bool seatItemsNow);
    void makeBundleFolder(const Application& app) const;
    platform::ImageRef iconOf(const ApplicationSpec& blueprint) const;

    World& world_;
    std::map<std::string, Application> apps_;
    std::unordered_map<platform::ProcessId, Application*> running_;  // into apps_, whose nodes stay put
    std::optional<platform::ProcessId> thisProcess_;
    std::optional<platform::ProcessId> frontmost_;
    platform::ProcessId nextPid_ = 301;
    std::uint64_t nextLaunch_ = 1;
    mutable int iconsDrawn_ = 0;
    Notifier<platform::RunningApplication> launched_;
    Notifier<platform::RunningApplication> terminated_;
    Notifier<platform::RunningApplication> activated_;
};

}  // namespace sim
