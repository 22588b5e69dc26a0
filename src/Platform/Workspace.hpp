#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Image.hpp"
#include "Platform/RunningApplication.hpp"
#include "Platform/Subscription.hpp"

namespace platform {

// Running and installed applications, and the workspace's launch, quit and activation notifications.
class Workspace {
public:
    using ApplicationCallback = std::function<void(const RunningApplication&)>;

    virtual ~Workspace() = default;

    // In an order that is unspecified but stable from one listing to the next; this process included. Any
    // thread.
    virtual std::vector<RunningApplication> runningApplications() const = 0;
    // The running application with that process id, absent when there is none.
    virtual std::optional<RunningApplication> runningApplication(ProcessId pid) const = 0;
    // The icon of the running application with that process id, drawn at every ask (a new image object each
    // time); null when there is no such application. Keep what is fetched (ApplicationIconCache).
    virtual ImageRef iconOfApplication(ProcessId pid) const = 0;
    virtual std::optional<RunningApplication> frontmostApplication() const = 0;
    // Where the application with that bundle identifier is installed; absent when it is not.
    virtual std::optional<std::filesystem::path> urlForApplication(const std::string& bundleIdentifier) const = 0;

    // Each callback runs on the main loop.
    virtual Subscription onDidLaunchApplication(ApplicationCallback callback) = 0;
    virtual Subscription onDidTerminateApplication(ApplicationCallback callback) = 0;
    virtual Subscription onDidActivateApplication(ApplicationCallback callback) = 0;
};

}  // namespace platform
