#include <utility>

#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "Runtime/MainThread.hpp"
#include "Runtime/SpawnFor.hpp"

namespace zorvel::goldengate {

namespace {

// A tucked bar that has hidden nothing for longer than this is reported.
constexpr double nothingHiddenGrace = 30;

}  // namespace

rt::Task<void> GoldenGateEngine::setHiddenRevealed(bool revealed, bool includingAlwaysHidden, std::string reason,
                                                   bool holdOpen) {
    auto self = shared_from_this();
    bool reveal = revealed;
    if (!revealed && tuckingSuspended_) {
        diagnostics_.append("events.jsonl", {{"kind", "tuck-suspended"}, {"reason", reason}});
        reveal = true;
        includingAlwaysHidden = true;
    }
    isRevealed_ = reveal;
    revealHeldOpen_ = holdOpen && reveal;
    lastRevealChange_ = now();
    lastIncludingAlwaysHidden_ = includingAlwaysHidden;

    const Mode mode = reveal ? revealMode(includingAlwaysHidden) : Mode::tucked;
    if (reconcileInFlight_) askedDuringRun_ = reveal;
    if (!spacersDraggable_) {
        applyMode(mode, reason, 0);
    } else if (reveal && includingAlwaysHidden && tuckedRun_) {
        // A run that drags our spacers keeps everything drawn, at its lengths; only a run that keeps the
        // always-hidden lane tucked has to show it, and carries on with the whole bar.
        tuckedRun_ = false;
        revealAllForDragging();
    }
    writeDiagnostics("diagnostics.json", reveal ? "reveal" : "tuck");
    diagnostics_.append("events.jsonl", {{"kind", reveal ? "reveal" : "tuck"},
                                         {"reason", reason},
                                         {"includingAlwaysHidden", includingAlwaysHidden},
                                         {"refused", separators_.lastTuckRefused()},
                                         {"geometry", separators_.geometry()}});
    if (separators_.lastTuckRefused()) {
        hidingRefused_ = true;
        if (onTuckRefused_) onTuckRefused_();
        startTuckRecovery();
        selfHealAfterRefusal();
    } else if (!reveal) {
        hidingRefused_ = false;
        selfHealAttempts_ = 0;
    }
    publishHidingBlockedIfChanged();
    rehideTask_.cancel();
    if (reveal && autoRehideSeconds_ > 0 && !revealHeldOpen_)
        rehideTask_.replace(rt::spawnFor(loop_, rt::seconds(autoRehideSeconds_), weak_from_this(), [](GoldenGateEngine& e) {
            return e.setHiddenRevealed(false, false, "auto-rehide", false);
        }));
    co_return;
}

GoldenGateEngine::Mode GoldenGateEngine::revealMode(bool includingAlwaysHidden) const {
    if (includingAlwaysHidden) return Mode::revealAll;
    // Only the hidden lane: possible while the always chain rests left of the hidden one.
    auto always = separators_.restFrame(separators_.alwaysHiddenFill());
    auto wide = separators_.restFrame(separators_.hiddenWide());
    return always && wide && always->maxX() <= wide->minX() + 1 ? Mode::revealHidden : Mode::revealAll;
}

rt::Task<bool> GoldenGateEngine::keepRevealAskedDuringRun() {
    auto self = shared_from_this();
    const auto asked = std::exchange(askedDuringRun_, std::nullopt);
    if (asked != true || !isRevealed_) co_return false;
    // Its re-hide counts from now: the run held the reveal back from a tuck that fell meanwhile.
    co_await setHiddenRevealed(true, lastIncludingAlwaysHidden_, "reveal kept after the run", revealHeldOpen_);
    co_return true;
}

void GoldenGateEngine::applyMode(Mode mode, const std::string& reason, int attempt) {
    verifyTask_.cancel();
    if (attempt == 0) {
        cutLineAllowance_.clear();
        rightEdgeAllowance_.clear();
    }
    if (mode == Mode::revealAll) {
        separators_.apply(Mode::revealAll, {}, {});
        // A run that drags the spacers needs them grabbable.
        if (spacersDraggable_)
            for (const auto& spacer : separators_.spacers()) separators_.setDraggable(spacer, true);
        lastVerdict_ = "revealed";
        return;
    }
    auto plans = currentPlans();
    if (!plans) {
        separators_.showEverything();
        lastVerdict_ = "unplannable";
        return;
    }
    separators_.apply(mode, plans->hidden.lengths, plans->always.lengths);
    lastHiddenPlan_ = plans->hidden;
    lastAlwaysPlan_ = plans->always;
    if (separators_.lastTuckRefused()) {
        lastVerdict_ = "refused";
        return;
    }
    scheduleVerification(mode, reason, attempt);
}

void GoldenGateEngine::setTuckingSuspended(bool suspended) {
    RT_ASSERT_MAIN_THREAD(loop_);
    const bool turnedOn = suspended && !tuckingSuspended_;
    tuckingSuspended_ = suspended;
    if (!turnedOn) return;
    followUps_.add(rt::spawnFor(loop_, weak_from_this(), [](GoldenGateEngine& e) {
        return e.setHiddenRevealed(true, true, "tucking-suspended", false);
    }));
}

std::optional<HidingBlockedReason> GoldenGateEngine::hidingBlocked() const {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (hidingRefused_) return HidingBlockedReason::iconMisseated();
    if (nothingHiddenSince_ && secondsSince(*nothingHiddenSince_) > nothingHiddenGrace)
        return HidingBlockedReason::displayNotHiding();
    return std::nullopt;
}

void GoldenGateEngine::publishHidingBlockedIfChanged() {
    hidingBlockedPublication_.publishIfChanged(hidingBlocked(), onHidingBlockedChanged_);
}

void GoldenGateEngine::forceShowEverything() {
    RT_ASSERT_MAIN_THREAD(loop_);
    rehideTask_.cancel();
    tuckRecovery_.cancel();
    input_->endCursorSession();
    isRevealed_ = true;
    hidingRefused_ = false;
    verifyTask_.cancel();
    separators_.showEverything();
    publishHidingBlockedIfChanged();
}

}  // namespace zorvel::goldengate
