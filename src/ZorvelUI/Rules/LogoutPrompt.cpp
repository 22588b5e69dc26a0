#include "ZorvelUI/Rules/LogoutPrompt.hpp"

#include "Runtime/Stream.hpp"

namespace zorvel::LogoutPrompt {

namespace {

constexpr std::int64_t userCanceled = -128;

bool reachedLoginWindow(const platform::AppleScriptOutcome& outcome) {
    using Result = platform::AppleScriptOutcome::Result;
    switch (outcome.result) {
        case Result::succeeded:
            return true;
        case Result::notMade:
            return false;
        case Result::failed: {
            const auto& info = outcome.errorInfo;
            if (!info.is_object()) return false;
            auto number = info.find("NSAppleScriptErrorNumber");
            return number != info.end() && number->is_number_integer() &&
                   number->get<std::int64_t>() == userCanceled;
        }
    }
    return false;
}

}  // namespace

rt::Task<bool> requestLogout(std::shared_ptr<platform::AppleEvents> appleEvents) {
    rt::Stream<platform::AppleScriptOutcome> answer;
    appleEvents->runScript(script, [answer](platform::AppleScriptOutcome outcome) mutable {
        answer.yield(std::move(outcome));
        answer.finish();
    });
    auto outcome = co_await answer.next();
    co_return outcome&& reachedLoginWindow(*outcome);
}

}  // namespace zorvel::LogoutPrompt
