#pragma once

#include <memory>
#include <vector>

#include "ZorvelCore/Rules/TriggerContext.hpp"
#include "ZorvelCore/Rules/TriggerRule.hpp"
#include "ZorvelCore/Rules/TriggerRuntime.hpp"

namespace zorvel {

class AppModel;

// The app model's one rule runner: keeps the memory one rule step hands to the next and gives each step to
// the model. Holds the model weakly, so it never keeps it alive. Main thread only.
class AutomationRunner {
public:
    explicit AutomationRunner(std::weak_ptr<AppModel> model) : model_(std::move(model)) {}

    void evaluate(const std::vector<TriggerRule>& rules, const TriggerContext& context);
    const TriggerRuntime& runtime() const { return runtime_; }

private:
    std::weak_ptr<AppModel> model_;
    TriggerRuntime runtime_;
};

}  // namespace zorvel
