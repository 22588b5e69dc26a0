#include <algorithm>
#include <cmath>

#include "MenuBarEngine/HidingRetry.hpp"
#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "Runtime/MainThread.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/SpawnTurns.hpp"

namespace zorvel::classic {

rt::Task<void> ClassicEngine::setHiddenRevealed(bool revealed, bool includingAlwaysHidden, bool holdOpen) {
    RT_ASSERT_MAIN_THREAD(loop_);
    return setHiddenRevealed(revealed, includingAlwaysHidden, holdOpen ? "automation-hold" : "request",
                             holdOpen);
}

rt::Task<void> ClassicEngine::toggleRevealed(bool includingAlwaysHidden) {
    RT_ASSERT_MAIN_THREAD(loop_);
    return setHiddenRevealed(!isRevealed_, includingAlwaysHidden, "toggle", false);
}

rt::Task<void> ClassicEngine::setHiddenRevealed(bool revealed, bool includingAlwaysHidden, std::string reason,
                                                bool holdOpen) {
    auto self = shared_from_this();
    if (!revealed && tuckingSuspended_) {
        diagnostics_.append("events.jsonl", {{"kind", "tuck-suspended"}, {"reason", reason}});
        revealed = true;
        includingAlwaysHidden = true;
    }
    isRevealed_ = revealed;
    revealHeldOpen_ = holdOpen && revealed;
    lastRevealChange_ = now();
    lastIncludingAlwaysHidden_ = includingAlwaysHidden;
    separatorController_->setRevealed(revealed, includingAlwaysHidden);
    writeDiagnostics("diagnostics.json", revealed ? "reveal" : "tuck");
    diagnostics_.append("events.jsonl", {{"kind", revealed ? "reveal" : "tuck"},
                                         {"reason", reason},
                                         {"includingAlwaysHidden", includingAlwaysHidden},
                                         {"refused", separatorController_->lastTuckRefused()},
                                         {"geometry", separatorController_->geometry()}});
    if (separatorController_->lastTuckRefused()) {
        noteRefusedTuck();
        if (selfHealAttempts_ <= 1) {
            ++selfHealAttempts_;
            followUps_.add(spawnGuarded(
                [](ClassicEngine& engine) { return engine.reconcileMenuBar("tuck-refused-self-heal"); }));
        }
    } else if (!revealed) {
        hidingRefused_ = false;
        selfHealAttempts_ = 0;
    }
    publishHidingBlockedIfChanged();
    rehideTask_.cancel();
    if (revealed && autoRehideSeconds_ > 0 && !revealHeldOpen_) {
        rehideTask_.replace(spawnGuarded(rt::seconds(autoRehideSeconds_), [](ClassicEngine& engine) {
            return engine.setHiddenRevealed(false, false, "auto-rehide", false);
        }));
    }
    co_return;
}

void ClassicEngine::noteRefusedTuck() {
    hidingRefused_ = true;
    if (onTuckRefused_) onTuckRefused_();
    startTuckRecovery();
}

void ClassicEngine::setTuckingSuspended(bool suspended) {
    RT_ASSERT_MAIN_THREAD(loop_);
    const bool turnedOn = suspended && !tuckingSuspended_;
    tuckingSuspended_ = suspended;
    if (!turnedOn) return;
    followUps_.add(spawnGuarded([](ClassicEngine& engine) {
        return engine.setHiddenRevealed(true, true, "tucking-suspended", false);
    }));
}

void ClassicEngine::forceShowEverything() {
    RT_ASSERT_MAIN_THREAD(loop_);
    rehideTask_.cancel();
    tuckRecovery_.cancel();
    input_->endCursorSession();
    isRevealed_ = true;
    hidingRefused_ = false;
    separatorController_->showEverything();
    publishHidingBlockedIfChanged();
}

void ClassicEngine::showEverythingForRecovery() {
    separatorController_->collapseBoth();
    separatorController_->clearTuckRefused();
    isRevealed_ = true;
}

void ClassicEngine::startTuckRecovery() {
    if (tuckRecovery_.isActive()) return;
    // Turns alternate: everything shown, then the tuck tried again once the bar has settled.
    tuckRecovery_.replace(rt::spawnTurns(loop_, weak_from_this(),
                                         [attempt = 0, revealing = false](ClassicEngine& engine) mutable {
                                             revealing = !revealing;
                                             if (revealing) ++attempt;
                                             return engine.tuckRecoveryTurn(attempt, revealing);
                                         }));
}

rt::Task<std::optional<rt::Duration>> ClassicEngine::tuckRecoveryTurn(int attempt, bool revealing) {
    if (revealing) {
        if (hidingRefused_) {
            showEverythingForRecovery();
            co_return HidingRetry::settle;
        }
    } else {
        bool recovered = false;
        co_await guarded(tuckRecoveryAttempt(attempt, &recovered), systemLog());
        if (!recovered) co_return rt::seconds(std::min(std::pow(2.0, std::min(attempt, 4)), 30.0));
    }
    publishHidingBlockedIfChanged();
    co_return std::nullopt;
}

rt::Task<void> ClassicEngine::tuckRecoveryAttempt(int attempt, bool* recovered) {
    const bool safe = separatorController_->iconIsSafelyRightmost();
    diagnostics_.append("events.jsonl", HidingRetry::attemptRecord(attempt, safe, separatorController_->geometry()));
    if (!safe) co_return;
    co_await setHiddenRevealed(false, false, "tuck-recovery", false);
    *recovered = !hidingRefused_;
}

rt::Task<void> ClassicEngine::retryHiding() {
    RT_ASSERT_MAIN_THREAD(loop_);
    auto self = shared_from_this();
    tuckRecovery_.cancel();
    rehideTask_.cancel();
    showEverythingForRecovery();
    diagnostics_.append("events.jsonl", HidingRetry::askedForRecord(separatorController_->geometry()));
    co_await rt::sleep(HidingRetry::settle);
    co_await setHiddenRevealed(false, false, "retry-hiding", false);
}

rt::Task<void> ClassicEngine::reapplyRevealState(std::string reason, bool forceReflow) {
    if (launchTuck_ != LaunchTuck::done || reconcileInFlight_) co_return;
    auto self = shared_from_this();
    const auto deadline = loop_.now() + rt::seconds(3.0);
    while (!separatorController_->framesReadable() && loop_.now() < deadline) {
        if (co_await rt::sleep(rt::seconds(0.1)) == rt::Slept::cancelled) break;
    }
    if (reconcileInFlight_) co_return;
    lastRetuck_ = now();
    if (forceReflow && !isRevealed_) {
        const bool ok = co_await separatorController_->retuckForcingReflow();
        lastRevealChange_ = now();
        diagnostics_.append("events.jsonl", {{"kind", "tuck"},
                                             {"reason", reason},
                                             {"forcedReflow", true},
                                             {"refused", !ok},
                                             {"geometry", separatorController_->geometry()}});
        writeDiagnostics("diagnostics.json", "tuck");
        if (ok) {
            hidingRefused_ = false;
        } else {
            noteRefusedTuck();
        }
        publishHidingBlockedIfChanged();
        co_return;
    }
    co_await setHiddenRevealed(isRevealed_, lastIncludingAlwaysHidden_, std::move(reason), revealHeldOpen_);
}

}  // namespace zorvel::classic
