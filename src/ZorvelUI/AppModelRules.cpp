#include <algorithm>

#include "ZorvelCore/UnicodeText.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/AutomationRunner.hpp"

namespace zorvel {

void AppModel::startRules() {
    auto& services = environment_.rules;
    monitors_ = TriggerMonitors::create(
        loop(), services.monitors,
        rt::callbackFor(weak_from_this(), [](AppModel& self, const TriggerContext& context) {
            self.assign(self.automationContext_, context, &AppModel::automationContextChanged);
            self.evaluateRules();
        }));
    monitors_->onTick = rt::callbackFor(weak_from_this(), &AppModel::reassertTriggerHold);
    auto rebuild = rt::callbackFor(std::weak_ptr<TriggerMonitors>(monitors_), &TriggerMonitors::rebuild);
    services.locationGate->onChange = rebuild;
    services.monitors.focusGate->onChange = rebuild;
    runner_ = std::make_shared<AutomationRunner>(loop(), environment_.systemLog, weak_from_this());
    monitors_->start();
}

void AppModel::evaluateRules() {
    if (runner_) runner_->evaluate(triggers_.rules, automationContext_);
}

void AppModel::addTrigger(const TriggerRule& rule) {
    auto triggers = triggers_;
    triggers.rules.push_back(rule);
    setTriggers(std::move(triggers));
    persistTriggers();
}

void AppModel::changeTrigger(const rt::Uuid& id, const std::function<void(TriggerRule&)>& change) {
    auto triggers = triggers_;
    auto found = std::ranges::find(triggers.rules, id, &TriggerRule::id);
    if (found == triggers.rules.end()) return;
    change(*found);
    setTriggers(std::move(triggers));
    persistTriggers();
}

void AppModel::updateTrigger(const TriggerRule& rule) {
    changeTrigger(rule.id, [&](TriggerRule& changed) { changed = rule; });
}

void AppModel::setTriggerEnabled(const rt::Uuid& id, bool enabled) {
    changeTrigger(id, [&](TriggerRule& changed) { changed.isEnabled = enabled; });
}

void AppModel::deleteTrigger(const rt::Uuid& id) {
    snapshotTriggers();
    auto triggers = triggers_;
    std::erase_if(triggers.rules, [&](const TriggerRule& rule) { return rule.id == id; });
    setTriggers(std::move(triggers));
    persistTriggers();
}

void AppModel::persistTriggers() {
    triggersStore_->set(triggers_);
    sync_->localChange();
    evaluateRules();
}

void AppModel::applyTriggerStep(const TriggerStep& step) {
    assign(suspendedTriggerRuleIDs_, step.suspended, &AppModel::suspendedTriggerRuleIDsChanged);
    const auto& rules = environment_.rules;
    rules.triggerLog->note(step, triggers_.rules, automationContext_, activeTriggerRuleIDs_, *rules.locationGate,
                           *rules.monitors.focusGate, *rules.notifier);
    assign(activeTriggerRuleIDs_, step.holding, &AppModel::activeTriggerRuleIDsChanged);

    if (!step.fired.empty()) {
        auto fired = triggerFiredAt_;
        const auto at = currentDate();
        for (const auto& id : step.fired) fired[id] = at;
        assign(triggerFiredAt_, std::move(fired), &AppModel::triggerFiredAtChanged);
    }

    if (!step.newlySuspended.empty()) {
        const auto& first = step.newlySuspended.front();
        auto rule = std::ranges::find(triggers_.rules, first, &TriggerRule::id);
        const std::string name = rule != triggers_.rules.end() ? unicode::isolated(rule->name) : "A rule";
        setTriggerNotice(name + " was paused: it was switching on and off too fast.");
    }

    override_->lay(RuleOverride::Wants::of(step.activeOverrides));

    for (std::size_t i = 0; i < step.oneShots.size(); ++i)
        performTriggerAction(i < step.fired.size() ? spokenAction(step.oneShots[i], step.fired[i]) : step.oneShots[i]);
}

// A notification without words would show nothing at all, yet the rule reads as having told the person:
// it says the rule's name instead, as a test of it does.
TriggerAction AppModel::spokenAction(const TriggerAction& action, const rt::Uuid& ruleID) const {
    if (action.kind() != TriggerAction::Kind::notify ||
        !unicode::trimmed(action.message(), unicode::Trim::whitespace).empty())
        return action;
    auto rule = std::ranges::find(triggers_.rules, ruleID, &TriggerRule::id);
    return rule != triggers_.rules.end() ? TriggerAction::notify(rule->name) : action;
}

void AppModel::performTriggerAction(const TriggerAction& action) {
    switch (action.kind()) {
        case TriggerAction::Kind::revealHidden: revealHidden(); break;
        case TriggerAction::Kind::hideHidden: hideHidden(); break;
        case TriggerAction::Kind::switchProfile: switchToProfile(action.profileID()); break;
        case TriggerAction::Kind::moveItem: move(action.item(), action.section()); break;
        case TriggerAction::Kind::revealItem: activate(action.item(), ClickKind::left); break;
        case TriggerAction::Kind::notify: environment_.rules.notifier->post(action.message()); break;
    }
}

void AppModel::reassertTriggerHold() { override_->reassertHold(settings_.autoRehideSeconds); }

}  // namespace zorvel
