#include "ZorvelUI/AutomationRunner.hpp"

#include "ZorvelCore/Rules/TriggerEngine.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

void AutomationRunner::evaluate(const std::vector<TriggerRule>& rules, const TriggerContext& context) {
    auto model = model_.lock();
    if (!model) return;
    TriggerStep step = TriggerEngine::step(rules, context, model->currentDate(), runtime_);
    runtime_ = step.runtime;
    model->applyTriggerStep(step);
}

}  // namespace zorvel
