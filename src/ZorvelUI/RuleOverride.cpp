#include "ZorvelUI/RuleOverride.hpp"

#include <algorithm>

#include "Runtime/Spawn.hpp"
#include "ZorvelUI/EngineCall.hpp"

namespace zorvel {

namespace {
constexpr double holdLapseSeconds = 10;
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

void RuleOverride::run(rt::Task<void> work, std::source_location where) {
    rt::spawn(services_.loop, engineCall(shared_from_this(), std::move(work), services_.systemLog, where), where);
}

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
    run(services_.engine->apply(std::move(layout)));
}

void RuleOverride::layReveal() {
    if (wants_.reveal == appliedReveal_) return;
    appliedReveal_ = wants_.reveal;
    const bool wanted = wants_.reveal.value_or(false);
    run(services_.engine->setHiddenRevealed(wanted, false, wanted));
}

rt::Task<void> RuleOverride::restorePersonLayout(std::shared_ptr<RuleOverride> self) {
    // The person's layout as it is when the engine gets it; one that changed while the engine took it (a
    // profile, an import, a synced setup) is handed over again, unless a new rule layout came meanwhile.
    SectionLayout restored;
    do {
        restored = self->services_.personLayout();
        // Named first: GCC 12 mishandles temporaries that own resources inside a co_await expression.
        auto call = engineCall(self, self->services_.engine->apply(restored), self->services_.systemLog,
                               std::source_location::current());
        co_await std::move(call);
    } while (!self->applied_ && self->services_.personLayout() != restored);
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
