#include <algorithm>
#include <cmath>
#include <utility>

#include "MenuBarEngine/HidingRetry.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "Runtime/MainThread.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/SpawnTurns.hpp"

namespace zorvel::goldengate {

namespace {

constexpr auto framesWithin = rt::seconds(3);
constexpr auto framesLookEvery = rt::seconds(0.1);
// Attempts from this one on wait the long delay between them; only the first few and every tenth are logged.
constexpr std::int64_t longDelayFrom = 7;
constexpr auto longDelay = rt::seconds(300);
constexpr std::int64_t loggedAttempts = 6;
// How often recovery looks whether the run it waits for is over.
constexpr auto runLookEvery = rt::seconds(0.5);

// 2, 4, 8, 16, 30 and 30 s, then 300 s.
rt::Duration backOff(std::int64_t attempt) {
    if (attempt >= longDelayFrom) return longDelay;
    return rt::seconds(std::min(std::pow(2.0, static_cast<double>(std::min<std::int64_t>(attempt, 5))), 30.0));
}

}  // namespace

void GoldenGateEngine::showEverythingForRecovery() {
    separators_.showEverything();
    isRevealed_ = true;
}

void GoldenGateEngine::startTuckRecovery() {
    if (tuckRecovery_.isActive()) return;
    // Turns alternate: everything shown, then the tuck tried again once the bar has settled. A seating or
    // reorder run owns the bar while it is in flight: recovery waits for it and goes on where it was.
    auto turns = [attempt = std::int64_t{0}, revealing = false](GoldenGateEngine& engine) mutable {
        if (engine.reconcileInFlight_) return engine.standAsideForRun();
        revealing = !revealing;
        if (revealing) ++attempt;
        return engine.tuckRecoveryTurn(attempt, revealing);
    };
    tuckRecovery_.replace(rt::spawnTurns(loop_, weak_from_this(), std::move(turns)));
}

rt::Task<std::optional<rt::Duration>> GoldenGateEngine::standAsideForRun() { co_return runLookEvery; }

rt::Task<std::optional<rt::Duration>> GoldenGateEngine::tuckRecoveryTurn(std::int64_t attempt, bool revealing) {
    if (revealing) {
        if (hidingRefused_) {
            showEverythingForRecovery();
            co_return HidingRetry::settle;
        }
    } else if (hidingRefused_) {
        const bool safe = separators_.iconIsSafelyRightmost();
        if (attempt < loggedAttempts || attempt % 10 == 0)
            diagnostics_.append("events.jsonl", HidingRetry::attemptRecord(attempt, safe, separators_.geometry()));
        if (safe) co_await setHiddenRevealed(false, false, "tuck-recovery", false);
        if (!safe || hidingRefused_) co_return backOff(attempt);
    }
    // Over before publishing, so a refusal that the publication leads to starts a recovery of its own.
    tuckRecovery_.cancel();
    publishHidingBlockedIfChanged();
    co_return std::nullopt;
}

rt::Task<void> GoldenGateEngine::retryHiding() {
    RT_ASSERT_MAIN_THREAD(loop_);
    auto self = shared_from_this();
    tuckRecovery_.cancel();
    rehideTask_.cancel();
    showEverythingForRecovery();
    diagnostics_.append("events.jsonl", HidingRetry::askedForRecord(separators_.geometry()));
    co_await rt::sleep(HidingRetry::settle);
    co_await setHiddenRevealed(false, false, "retry-hiding", false);
}

rt::Task<void> GoldenGateEngine::reapplyRevealState(std::string reason, bool forceReflow) {
    auto self = shared_from_this();
    if (launchTuck_ != LaunchTuck::done || reconcileInFlight_) co_return;
    const auto deadline = loop_.now() + framesWithin;
    while (loop_.now() < deadline && !separators_.framesReadable()) {
        if (co_await rt::sleep(framesLookEvery) == rt::Slept::cancelled) break;
    }
    if (reconcileInFlight_) co_return;
    lastRetuck_ = now();
    if (forceReflow) {
        co_await refreshMenuExtent(false, menusReadWithin);
        cutLineAllowance_.clear();
        rightEdgeAllowance_.clear();
    }
    co_await setHiddenRevealed(isRevealed_, lastIncludingAlwaysHidden_, std::move(reason), revealHeldOpen_);
}

}  // namespace zorvel::goldengate
