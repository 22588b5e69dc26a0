#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/AppleEvents.hpp"
#include "Runtime/MainLoop.hpp"

namespace sim {

// Scripts sent to other applications. The one the system treats specially is the log-out request to the
// login window, which asks the person to confirm: their answer comes from a script (tests set it before the
// request), or else from whoever plays the person (the desktop's confirmation), or else they confirm after a
// while. macOS refusing to let the app send it at all is a knob too. Held by a shared_ptr.
class AppleEvents final : public platform::AppleEvents, public std::enable_shared_from_this<AppleEvents> {
public:
    enum class LogoutAnswer {
        confirms,            // the person logs out
        cancels,             // the person clicks Cancel: error -128
        refusedByMacOS,      // no Automation permission for the login window: error -1743
        failsWithoutNumber,  // an error whose dictionary carries no number
    };

    // Asks the person whether to log out and calls `answered` once, on the main loop, with true to log out.
    using Person = std::function<void(std::function<void(bool logsOut)> answered)>;

    explicit AppleEvents(rt::MainLoop& loop) : loop_(loop) {}

    void runScript(const std::string& source,
                   std::function<void(platform::AppleScriptOutcome)> completion) override;

    void setScriptsCanBeMade(bool canBeMade);
    void setLogoutAnswer(LogoutAnswer answer, rt::Duration confirmationTime = rt::seconds(3));
    void setPerson(Person person);

    std::vector<std::string> scriptsRun() const;
    bool loggedOut() const;
    // Told on the loop when the person confirms a log-out, before the script's answer.
    void onLogOut(std::function<void()> handler);

private:
    void answerLogout(bool logsOut, const std::function<void(platform::AppleScriptOutcome)>& completion);

    rt::MainLoop& loop_;
    mutable std::mutex mutex_;
    bool canBeMade_ = true;
    // Absent: the person answers, or confirms after the confirmation time when nobody plays them.
    std::optional<LogoutAnswer> answer_;
    rt::Duration confirmationTime_ = rt::seconds(3);
    Person person_;
    std::vector<std::string> scripts_;
    bool loggedOut_ = false;
    std::vector<std::function<void()>> logOutHandlers_;
};

}  // namespace sim
