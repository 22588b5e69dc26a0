#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/AppleEvents.hpp"
#include "Runtime/MainLoop.hpp"

namespace sim {

// Scripts sent to other applications. The one the system treats specially is the log-out request to the
// login window, which asks the person to confirm; how they answer and how long they take are knobs, and so
// is macOS refusing to let the app send it at all. Held by a shared_ptr.
class AppleEvents final : public platform::AppleEvents, public std::enable_shared_from_this<AppleEvents> {
public:
    enum class LogoutAnswer {
        confirms,            // the person logs out
        cancels,             // the person clicks Cancel: error -128
        refusedByMacOS,      // no Automation permission for the login window: error -1743
        failsWithoutNumber,  // an error whose dictionary carries no number
    };

    explicit AppleEvents(rt::MainLoop& loop) : loop_(loop) {}

    void runScript(const std::string& source,
                   std::function<void(platform::AppleScriptOutcome)> completion) override;

    void setScriptsCanBeMade(bool canBeMade);
    void setLogoutAnswer(LogoutAnswer answer, rt::Duration confirmationTime = rt::seconds(3));

    std::vector<std::string> scriptsRun() const;
    bool loggedOut() const;
    // Told on the loop when the person confirms a log-out, before the script's answer.
    void onLogOut(std::function<void()> handler);

private:
    rt::MainLoop& loop_;
    mutable std::mutex mutex_;
    bool canBeMade_ = true;
    LogoutAnswer answer_ = LogoutAnswer::confirms;
    rt::Duration confirmationTime_ = rt::seconds(3);
    std::vector<std::string> scripts_;
    bool loggedOut_ = false;
    std::vector<std::function<void()>> logOutHandlers_;
};

}  // namespace sim
