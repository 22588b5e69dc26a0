#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/SystemLog.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/TaskSlot.hpp"
#include "ZorvelCore/Rules/TriggerContext.hpp"
#include "ZorvelCore/Rules/TriggerRule.hpp"
#include "ZorvelCore/Rules/TriggerRuntime.hpp"

namespace zorvel {

class AppModel;

// The app model's one rule runner: keeps the memory one rule step hands to the next and gives each step to
// the model. Steps run when the context or the rules change, and also when a pause ends, since a steady Mac
// would otherwise keep the rule paused until something else changed. Holds the model weakly, so it never
// keeps it alive. Main thread only.
class AutomationRunner : public std::enable_shared_from_this<AutomationRunner> {
public:
    AutomationRunner(rt::MainLoop& loop, std::shared_ptr<platform::SystemLog> log, std::weak_ptr<AppModel> model)
        : loop_(loop), log_(std::move(log)), model_(std::move(model)) {}

    void evaluate(const std::vector<TriggerRule>& rules, const TriggerContext& context);
    const TriggerRuntime& runtime() const { return runtime_; }

private:
    // Arms one wake-up at the end of the earliest pause still running at `now`.
    void wakeAtNextPauseEnd(rt::MonoTime now);
    void stepAsPauseEnds();

    rt::MainLoop& loop_;
    std::shared_ptr<platform::SystemLog> log_;
    std::weak_ptr<AppModel> model_;
    TriggerRuntime runtime_;
    rt::TaskSlot pauseEnd_;
};

}  // namespace zorvel
