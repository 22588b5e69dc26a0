#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/ObserverToken.hpp"

namespace platform {

struct RunningApplication {
    int processIdentifier = 0;
    std::optional<std::string> bundleIdentifier;
};

enum class WorkspaceEvent { didLaunchApplication, didTerminateApplication, didActivateApplication };

// The workspace's view of running applications and its notifications about them.
class RunningApplicationsSource {
public:
    virtual ~RunningApplicationsSource() = default;

    virtual std::vector<RunningApplication> runningApplications() const = 0;
    virtual std::optional<RunningApplication> frontmostApplication() const = 0;
    // Calls back on the main loop for every such notification, from any application.
    virtual ObserverToken observe(WorkspaceEvent event, std::function<void()> callback) = 0;
};

}  // namespace platform
