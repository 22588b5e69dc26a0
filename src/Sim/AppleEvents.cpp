#include "Sim/AppleEvents.hpp"

#include "Runtime/SpawnFor.hpp"
#include "Sim/OffMainThread.hpp"

namespace sim {

using Outcome = platform::AppleScriptOutcome;

namespace {

Outcome failure(rt::json::Value errorInfo) {
    return Outcome{Outcome::Result::failed, std::move(errorInfo)};
}

bool isLogoutRequest(const std::string& source) {
    return source.find("loginwindow") != std::string::npos && source.find("aevtlogo") != std::string::npos;
}

void reply(rt::MainLoop& loop, const std::function<void(Outcome)>& completion, Outcome outcome) {
    deliverOffMainThread(loop, [completion, outcome = std::move(outcome)] { completion(outcome); });
}

}  // namespace

void AppleEvents::runScript(const std::string& source, std::function<void(Outcome)> completion) {
    std::unique_lock lock(mutex_);
    if (!canBeMade_) {
        reply(loop_, completion, Outcome{});
        return;
    }
    scripts_.push_back(source);
    if (!isLogoutRequest(source)) {
        reply(loop_, completion, Outcome{Outcome::Result::succeeded});
        return;
    }
    switch (answer_.value_or(LogoutAnswer::confirms)) {
        case LogoutAnswer::refusedByMacOS:
            reply(loop_, completion,
                  failure({{"NSAppleScriptErrorNumber", -1743},
                           {"NSAppleScriptErrorMessage",
                            "Not authorized to send Apple events to loginwindow."}}));
            return;
        case LogoutAnswer::failsWithoutNumber:
            reply(loop_, completion, failure({{"NSAppleScriptErrorMessage", "loginwindow got an error."}}));
            return;
        case LogoutAnswer::confirms:
        case LogoutAnswer::cancels:
            break;
    }
    // The login window shows its confirmation; the script waits for the person.
    if (!answer_ && person_) {
        auto person = person_;
        lock.unlock();
        person(rt::callbackFor(weak_from_this(), [completion](AppleEvents& self, bool logsOut) {
            self.answerLogout(logsOut, completion);
        }));
        return;
    }
    rt::scheduleFor(loop_, confirmationTime_, weak_from_this(),
                    [completion, confirms = answer_ != LogoutAnswer::cancels](AppleEvents& self) {
                        self.answerLogout(confirms, completion);
                    });
}

void AppleEvents::answerLogout(bool logsOut, const std::function<void(Outcome)>& completion) {
    if (logsOut) {
        std::vector<std::function<void()>> handlers;
        {
            std::lock_guard lock(mutex_);
            loggedOut_ = true;
            handlers = logOutHandlers_;
        }
        for (const auto& handler : handlers) handler();
    }
    reply(loop_, completion,
          logsOut ? Outcome{Outcome::Result::succeeded}
                  : failure({{"NSAppleScriptErrorNumber", -128}, {"NSAppleScriptErrorMessage", "User canceled."}}));
}

void AppleEvents::setScriptsCanBeMade(bool canBeMade) {
    std::lock_guard lock(mutex_);
    canBeMade_ = canBeMade;
}

void AppleEvents::setLogoutAnswer(LogoutAnswer answer, rt::Duration confirmationTime) {
    std::lock_guard lock(mutex_);
    answer_ = answer;
    confirmationTime_ = confirmationTime;
}

void AppleEvents::setPerson(Person person) {
    std::lock_guard lock(mutex_);
    person_ = std::move(person);
}

std::vector<std::string> AppleEvents::scriptsRun() const {
    std::lock_guard lock(mutex_);
    return scripts_;
}

void AppleEvents::onLogOut(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    logOutHandlers_.push_back(std::move(handler));
}

bool AppleEvents::loggedOut() const {
    std::lock_guard lock(mutex_);
    return loggedOut_;
}

}  // namespace sim
