#include "ZorvelUI/AutomationRunner.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UnexpectedError.hpp"
#include "Runtime/SpawnFor.hpp"
#include "ZorvelCore/Rules/TriggerEngine.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

void AutomationRunner::evaluate(const std::vector<TriggerRule>& rules, const TriggerContext& context) {
    auto model = model_.lock();
    if (!model) return;
    const rt::Date now = model->currentDate();
    TriggerStep step = TriggerEngine::step(rules, context, now, runtime_);
    runtime_ = step.runtime;
    wakeAtNextPauseEnd(now);
    model->applyTriggerStep(step);
}

void AutomationRunner::wakeAtNextPauseEnd(rt::Date now) {
    std::optional<rt::Date> next;
    for (const auto& [id, end] : runtime_.suspendedUntil)
        if (end > now && (!next || end < *next)) next = end;
    if (!next) {
        pauseEnd_.cancel();
        return;
    }
    // Rounded up to the next millisecond, so the step at the wake-up is at or after the end.
    const double wait = std::ceil((next->sinceReference - now.sinceReference) * 1000) / 1000;
    pauseEnd_.replace(rt::spawnFor(loop_, rt::seconds(wait), weak_from_this(), &AutomationRunner::stepAsPauseEnds));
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
