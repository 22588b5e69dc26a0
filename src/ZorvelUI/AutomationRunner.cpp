#include "ZorvelUI/AutomationRunner.hpp"

#include "Platform/UnexpectedError.hpp"
#include "Runtime/SpawnFor.hpp"
#include "ZorvelCore/Rules/TriggerEngine.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

void AutomationRunner::evaluate(const std::vector<TriggerRule>& rules, const TriggerContext& context) {
    auto model = model_.lock();
    if (!model) return;
    const rt::MonoTime now = loop_.now();
    TriggerStep step = TriggerEngine::step(rules, context, now, runtime_);
    runtime_ = step.runtime;
    wakeAtNextPauseEnd(now);
    model->applyTriggerStep(step);
}

void AutomationRunner::wakeAtNextPauseEnd(rt::MonoTime now) {
    std::optional<rt::MonoTime> next;
    for (const auto& [id, end] : runtime_.suspendedUntil)
        if (end > now && (!next || end < *next)) next = end;
    if (!next) {
        pauseEnd_.cancel();
        return;
    }
    pauseEnd_.replace(rt::spawnFor(loop_, *next - now, weak_from_this(), &AutomationRunner::stepAsPauseEnds));
}

void AutomationRunner::stepAsPauseEnds() {
    auto model = model_.lock();
    if (!model) return;
    try {
        evaluate(model->triggers().rules, model->automationContext());
    } catch (...) {
        platform::logUnexpected(*log_);
    }
}

}  // namespace zorvel
