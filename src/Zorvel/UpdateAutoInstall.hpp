#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Application.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/TaskSlot.hpp"

namespace zorvel {

// Holds a downloaded update's install until the person is not using Zorvel and nothing keeps it busy (the
// hidden items shown, a rearrangement under way), then runs it. It looks again a second after the app stops
// being active or a window is about to close, and every five minutes. Main loop only.
class UpdateAutoInstall : public std::enable_shared_from_this<UpdateAutoInstall> {
public:
    using Record = std::function<void(const std::string& kind, const std::map<std::string, std::string>& fields)>;

    static constexpr double retryAfterNoticeSeconds = 1.0;
    static constexpr double watchIntervalSeconds = 300.0;

    UpdateAutoInstall(rt::MainLoop& loop, std::shared_ptr<platform::Application> application);
    ~UpdateAutoInstall();

    // Whether the program is busy in a way that forbids installing; never, until set.
    std::function<bool()> isBusy = [] { return false; };
    // Where the waiting and installing events go.
    Record record = [](const std::string&, const std::map<std::string, std::string>&) {};

    // Replaces any pending install (without running it), then tries at once and watches while it waits.
    void installWhenIdle(std::string version, std::function<void()> install);
    // Runs the pending install when the person is not using the app and it is not busy.
    void attempt();
    void watch();
    // Drops the pending install and stops watching.
    void finish();

    bool isPending() const { return static_cast<bool>(pending_); }
    const std::string& version() const { return version_; }
    // Takes the pending install out (finishing), for the person's own install action.
    std::function<void()> takePending();

    // A menu is open, or the app is active with a window that can take the keyboard and is not minimised.
    bool personIsUsingApp() const;

private:
    bool isWatching() const { return !observers_.empty(); }

    rt::MainLoop& loop_;
    std::shared_ptr<platform::Application> application_;
    std::function<void()> pending_;
    std::string version_;
    std::vector<platform::Subscription> observers_;
    rt::TaskSlot timer_;
};

}  // namespace zorvel
