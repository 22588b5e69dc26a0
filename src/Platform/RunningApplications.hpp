#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/RunningApplication.hpp"
#include "Platform/Subscription.hpp"

namespace platform {

// Applications running on this Mac, whichever process started them, and the requests one app sends another:
// come forward, open these URLs, quit.
class RunningApplications {
public:
    virtual ~RunningApplications() = default;

    virtual std::vector<RunningApplication> runningApplications(const std::string& bundleIdentifier) const = 0;
    virtual void activate(ProcessId pid) = 0;
    virtual void openUrls(ProcessId pid, const std::vector<std::string>& urls) = 0;
    // A normal quit request; not waited for.
    virtual void terminate(ProcessId pid) = 0;

    // Requests for this process, delivered on the main loop.
    virtual Subscription onActivate(std::function<void()> callback) = 0;
    virtual Subscription onOpenUrls(std::function<void(const std::vector<std::string>&)> callback) = 0;
    virtual Subscription onTerminate(std::function<void()> callback) = 0;
};

}  // namespace platform
