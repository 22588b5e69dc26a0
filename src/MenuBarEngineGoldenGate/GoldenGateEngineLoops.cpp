#include "MenuBarEngine/NotchSpans.hpp"
#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "MenuBarEngine/Unexpected.hpp"
#include "MenuBarEngineGoldenGate/BarReader.hpp"
#include "MenuBarEngineGoldenGate/CellMatching.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "Runtime/Background.hpp"
#include "Runtime/MainThread.hpp"
#include "Runtime/SpawnFor.hpp"

namespace zorvel::goldengate {

namespace {

constexpr auto pollInterval = rt::seconds(30);
constexpr auto watchdogInterval = rt::seconds(0.8);
constexpr auto refreshDebounce = rt::seconds(0.3);
constexpr auto retuckAfterDisplayChange = rt::seconds(4);
// An activation gives the menus longer to be read than a start does.
constexpr auto menusReadOnActivation = rt::seconds(0.6);
// The watchdog stands down this long after a display change, and asks the drawn bar every this many ticks (and on
// the tick after a miss, so that a second miss can follow).
constexpr double displayChangeQuiet = 3;
constexpr int drawnCheckEvery = 10;

}  // namespace

rt::Task<void> GoldenGateEngine::start() {
    RT_ASSERT_MAIN_THREAD(loop_);
    auto self = shared_from_this();
    co_await tuckAsSoonAsTheBarIsLaidOut();
    co_await refresh();
    installObservers();
    // Each turn's failure is logged and the loop goes on.
    pollTask_.replace(rt::spawnEvery(loop_, pollInterval, weak_from_this(), [](GoldenGateEngine& engine) {
        return guarded(engine.refresh(), engine.services_.systemLog.get());
    }));
    watchdogTask_.replace(rt::spawnEvery(loop_, watchdogInterval, weak_from_this(), [](GoldenGateEngine& engine) {
        return guarded(engine.watchdogTick(), engine.services_.systemLog.get());
    }));
}

rt::Task<void> GoldenGateEngine::watchdogTick() {
    auto& count = watchdogCount_;
    auto self = shared_from_this();
    publishHidingBlockedIfChanged();
    if (seatWhenTrusted_ && services_.accessibility->isProcessTrusted()) {
        seatWhenTrusted_ = false;
        followUps_.add(rt::spawnFor(loop_, weak_from_this(),
                                    [](GoldenGateEngine& e) { return e.seatSpacers("accessibility-granted", false); }));
    }
    if (now() < watchdogStandDownUntil_ || secondsSince(lastDisplayChange_) < displayChangeQuiet) {
        count.misses = 0;
        co_return;
    }
    ++count.ticks;
    bool missed = !separators_.iconIsOnScreen();
    const bool askTheBar = count.ticks % drawnCheckEvery == 0 || count.misses > 0;
    if (!missed && askTheBar && separators_.mode() != Mode::revealAll && !reconcileInFlight_) {
        // The icon's window can sit on the bar while the bar draws it nowhere.
        missed = co_await iconDrawn() == std::optional(false);
    }
    if (!missed) {
        count.misses = 0;
    } else if (++count.misses >= 2) {
        count.misses = 0;
        diagnostics_.append("events.jsonl", {{"kind", "watchdog-miss"}, {"geometry", separators_.geometry()}});
        co_await setHiddenRevealed(true, false, "watchdog: icon off-screen", false);
    }
}

rt::Task<std::optional<BarSnapshot>> GoldenGateEngine::readBars() const {
    co_return co_await rt::background([accessibility = services_.accessibility.get(), workspace = services_.workspace.get()] {
        return BarReader::snapshot(*accessibility, *workspace);
    });
}

rt::Task<std::optional<bool>> GoldenGateEngine::iconDrawn() {
    auto self = shared_from_this();
    const auto icon = StatusItemGeometry::windowFrame(*separators_.icon());
    if (separators_.iconHidden() || !icon) co_return true;
    const auto snapshot = co_await readBars();
    if (!snapshot) co_return std::nullopt;
    // The camera housing covers what the bar draws beneath it.
    if (NotchSpans::of(*services_.screens).obscures(*icon)) co_return false;
    const double middle = icon->midX();
    const auto screens = screenFrames();
    auto screen = std::ranges::find_if(screens, [&](const platform::Rect& s) {
        return s.minX() <= middle && middle < s.maxX();
    });
    if (screen == screens.end()) co_return false;
    const auto windows = snapshot->windowsOnDisplay(screen->minX(), screen->maxX());
    if (windows.empty()) co_return std::nullopt;
    // A bar that shows the chevron may have folded the icon behind it; that is no reason to reveal.
    co_return std::ranges::any_of(windows, [&](const BarWindow& window) {
        return window.draws(middle, iconTolerance) || window.showsChevron();
    });
}

void GoldenGateEngine::installObservers() {
    const auto weak = weak_from_this();
    auto churn = rt::callbackFor(weak, [](GoldenGateEngine& e, const platform::RunningApplication&) {
        e.applicationsChurned();
    });
    observers_.push_back(services_.workspace->onDidLaunchApplication(churn));
    observers_.push_back(services_.workspace->onDidTerminateApplication(churn));
    observers_.push_back(services_.workspace->onDidActivateApplication(
        rt::callbackFor(weak, [](GoldenGateEngine& e, const platform::RunningApplication&) {
            e.followUps_.add(rt::spawnFor(e.loop_, e.weak_from_this(), [](GoldenGateEngine& e) {
                return e.refreshMenuExtent(true, menusReadOnActivation);
            }));
        })));
    observers_.push_back(services_.screens->onScreenParametersChanged(
        rt::callbackFor(weak, [](GoldenGateEngine& e) { e.displayParametersChanged(); })));
}

void GoldenGateEngine::applicationsChurned() {
    lastAppChurn_ = now();
    forgetDrift();
    previousDrift_.clear();
    fruitlessRetucks_ = 0;
    scheduleRefresh();
}

void GoldenGateEngine::scheduleRefresh() {
    refreshDebounce_.replace(rt::spawnFor(loop_, refreshDebounce, weak_from_this(), &GoldenGateEngine::refresh));
}

void GoldenGateEngine::displayParametersChanged() {
    lastDisplayChange_ = now();
    forgetDrift();
    fruitlessRetucks_ = 0;
    chainRepairs_ = 0;
    seatingRetries_ = 0;
    seatingRetryTask_.cancel();
    input_->endCursorSession();
    diagnostics_.append("events.jsonl",
                        {{"kind", "display-change"}, {"revealed", isRevealed_}, {"geometry", separators_.geometry()}});
    scheduleRefresh();
    retuckAfterDisplayChange_.replace(rt::spawnFor(loop_, retuckAfterDisplayChange, weak_from_this(), [](GoldenGateEngine& e) {
        return e.reapplyRevealState("display-change", false);
    }));
}

}  // namespace zorvel::goldengate
