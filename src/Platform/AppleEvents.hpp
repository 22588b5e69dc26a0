#pragma once

#include <functional>
#include <string>

#include "Runtime/Json.hpp"

namespace platform {

struct AppleScriptOutcome {
    enum class Result {
        notMade,  // the source could not be made into a script
        succeeded,
        failed,
    };
    Result result = Result::notMade;
    // For a failure, the script error dictionary as the system gives it ("NSAppleScriptErrorNumber",
    // "NSAppleScriptErrorMessage"); its entries may be missing or of another type.
    rt::json::Value errorInfo = rt::json::Value::object();
};

// Scripts that send Apple events to other applications.
class AppleEvents {
public:
    virtual ~AppleEvents() = default;
    // Makes and runs a script. A script can wait long for its answer (the login window asks the person to
    // confirm a log-out), so the outcome arrives later, on a thread of the system's choosing.
    virtual void runScript(const std::string& source, std::function<void(AppleScriptOutcome)> completion) = 0;
};

}  // namespace platform
