#include "ZorvelUI/RuleOverride.hpp"

#include <algorithm>

#include "Runtime/Spawn.hpp"

namespace zorvel {

namespace {
constexpr double holdLapseSeconds = 10;

rt::Task<void> droppingEngineErrors(rt::Task<void> work) {
    try {
        co_await std::move(work);
    } catch (const EngineError&) {
        // What the engine refused shows through its published state; the bookkeeping here stands either way.
    }
}
}  // namespace

RuleOverride::Wants RuleOverride::Wants::of(const std::vector<TriggerRule>& activeOverrides) {
    Wants wants;
    bool revealWanted = false, tuckWanted = false;
    for (const auto& rule : activeOverrides) {
        const auto& action = rule.action;
        switch (action.kind()) {
            case TriggerAction::Kind::revealHidden: revealWanted = true; break;
            case TriggerAction::Kind::hideHidden: tuckWanted = true; break;
            case TriggerAction::Kind::switchProfile: wants.profile = action.profileID(); break;
            case TriggerAction::Kind::moveItem: wants.moves.emplace_back(action.item(), action.section()); break;
            case TriggerAction::Kind::revealItem:
            case TriggerAction::Kind::notify: break;
        }
    }
    if (revealWanted) {
        wants.reveal = true;
    } else if (tuckWanted) {
        wants.reveal = false;
    }
    return wants;
}

std::shared_ptr<RuleOverride> RuleOverride::make(Services services) {
    return std::shared_ptr<RuleOverride>(new RuleOverride(std::move(services)));
}

void RuleOverride::run(rt::Task<void> work) { rt::spawn(services_.loop, droppingEngineErrors(std::move(work))); }

void RuleOverride::lay(Wants wants) {
    wants_ = std::move(wants);
    layLayout();
    layReveal();
}

void RuleOverride::personLayoutChanged() { layLayout(); }

void RuleOverride::layLayout() {
    if (!wants_.asksForLayout()) {
        if (!applied_) return;
        applied_.reset();
        rt::spawn(services_.loop, restorePersonLayout(shared_from_this()));
        return;
    }
    std::optional<SectionLayout> base;
    if (wants_.profile) base = services_.profileLayout(*wants_.profile);
    SectionLayout layout = base ? std::move(*base) : services_.personLayout();
    for (const auto& [item, lane] : wants_.moves) {
        for (auto& [section, ids] : layout.sections) std::erase(ids, item);
        layout.sections[lane].push_back(item);
    }
    if (applied_ == layout) return;
    applied_ = layout;
    active_ = true;
    rt::spawn(services_.loop, applyLayout(shared_from_this(), std::move(layout)));
}

void RuleOverride::layReveal() {
    if (wants_.reveal == appliedReveal_) return;
    appliedReveal_ = wants_.reveal;
    const bool wanted = wants_.reveal.value_or(false);
    run(services_.engine->setHiddenRevealed(wanted, false, wanted));
}

rt::Task<void> RuleOverride::applyLayout(std::shared_ptr<RuleOverride> self, SectionLayout layout) {
    co_await droppingEngineErrors(self->services_.engine->apply(std::move(layout)));
}

rt::Task<void> RuleOverride::restorePersonLayout(std::shared_ptr<RuleOverride> self) {
    // The person's layout as it is when the engine gets it, so a layout taken meanwhile is the one put back.
    co_await droppingEngineErrors(self->services_.engine->apply(self->services_.personLayout()));
    // A new override laid while this ran keeps the engine's reports away from the person's layout.
    if (!self->applied_) self->active_ = false;
}

void RuleOverride::reassertHold(double autoRehideSeconds) {
    auto& loop = services_.loop;
    if (appliedReveal_ != true || services_.engine->isRevealed()) {
        holdLapsedAt_.reset();
        return;
    }
    if (!holdLapsedAt_) {
        holdLapsedAt_ = loop.now();
        return;
    }
    const double lapsed = rt::toSeconds(loop.now() - *holdLapsedAt_);
    if (lapsed < std::max(holdLapseSeconds, autoRehideSeconds)) return;
    holdLapsedAt_.reset();
    run(services_.engine->setHiddenRevealed(true, false, true));
}

}  // namespace zorvel
