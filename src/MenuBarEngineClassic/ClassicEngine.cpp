#include "MenuBarEngineClassic/ClassicEngine.hpp"

#include "MenuBarEngine/DragTestRequest.hpp"

#include "Runtime/MainThread.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::classic {

namespace {

constexpr EngineCapabilities initialCapabilities{
    EngineCapabilities::discoverItems, EngineCapabilities::hideItems, EngineCapabilities::activateItems,
    EngineCapabilities::perItemFrames};

}  // namespace

std::shared_ptr<ClassicEngine> ClassicEngine::make(EngineServices services, SectionLayout layout) {
    auto engine = std::shared_ptr<ClassicEngine>(new ClassicEngine(std::move(services), std::move(layout)));
    engine->followUps_.add(engine->spawnGuarded(&ClassicEngine::tuckAsSoonAsTheBarIsLaidOut));
    return engine;
}

ClassicEngine::ClassicEngine(EngineServices services, SectionLayout layout)
    : services_(std::move(services)),
      loop_(services_.loop),
      diagnostics_(services_.fileLocations, services_.loop),
      capabilities_(initialCapabilities),
      separatorController_(SeparatorController::make(services_.statusBar, services_.screens, services_.loop)),
      discovery_(std::make_shared<ItemDiscovery>(services_.accessibility, services_.workspace,
                                                 services_.processInfo)),
      captures_(std::make_shared<CaptureService>(services_.screenCapture)),
      appIcons_(services_.workspace),
      lastRevealChange_(now()),
      storedLayout_(layout.normalized()),
      installed_(services_.workspace, services_.loop),
      input_(SynthesizedInput::make(services_, diagnostics_)),
      dragTestHarness_(DragTestRequest::harnessEnabled(*services_.processInfo)) {}

rt::Task<void> ClassicEngine::tuckAsSoonAsTheBarIsLaidOut() {
    if (launchTuck_ != LaunchTuck::pending) co_return;
    auto self = shared_from_this();
    launchTuck_ = LaunchTuck::running;
    const auto deadline = loop_.now() + rt::seconds(3.0);
    while (loop_.now() < deadline && !separatorController_->framesReadable()) {
        // A cancelled wait returns at once; polling on would spin without the clock moving.
        if (co_await rt::sleep(rt::milliseconds(15)) == rt::Slept::cancelled) break;
    }
    launchTuck_ = LaunchTuck::done;
    isRevealed_ = false;
    co_await setHiddenRevealed(false, false, "launch", false);
}

rt::Task<void> ClassicEngine::start() {
    RT_ASSERT_MAIN_THREAD(loop_);
    auto self = shared_from_this();
    co_await tuckAsSoonAsTheBarIsLaidOut();
    co_await refresh();
    installObservers();
    pollTask_.replace(spawnEveryGuarded(rt::seconds(30), &ClassicEngine::refresh));
    watchdogTask_.replace(spawnEveryGuarded(rt::seconds(0.8), &ClassicEngine::watchdogTurn));
}

rt::Task<void> ClassicEngine::watchdogTurn() {
    publishHidingBlockedIfChanged();
    if (now() < watchdogStandDownUntil_ || secondsSince(lastDisplayChange_) < 3.0 ||
        separatorController_->iconIsOnScreen()) {
        watchdogMisses_ = 0;
    } else if (++watchdogMisses_ >= 2) {
        watchdogMisses_ = 0;
        diagnostics_.append("events.jsonl",
                            {{"kind", "watchdog-miss"}, {"geometry", separatorController_->geometry()}});
        co_await setHiddenRevealed(true, false, "watchdog: icon off-screen", false);
    }
}

void ClassicEngine::installObservers() {
    auto churn = rt::callbackFor(
        weak_from_this(),
        [](ClassicEngine& self, const platform::RunningApplication&) { self.applicationsChurned(); });
    observers_.push_back(services_.workspace->onDidLaunchApplication(churn));
    observers_.push_back(services_.workspace->onDidTerminateApplication(churn));
    observers_.push_back(services_.screens->onScreenParametersChanged(
        rt::callbackFor(weak_from_this(), &ClassicEngine::displayParametersChanged)));
}

void ClassicEngine::applicationsChurned() {
    lastAppChurn_ = now();
    fruitlessDrift_.clear();
    scheduleRefresh();
}

void ClassicEngine::scheduleRefresh() {
    refreshDebounce_.replace(spawnGuarded(rt::seconds(0.3), &ClassicEngine::refresh));
}

void ClassicEngine::displayParametersChanged() {
    lastDisplayChange_ = now();
    fruitlessDrift_.clear();
    previousDrift_.clear();
    input_->endCursorSession();
    diagnostics_.append("events.jsonl", {{"kind", "display-change"},
                                         {"revealed", isRevealed_},
                                         {"geometry", separatorController_->geometry()}});
    scheduleRefresh();
    retuckAfterDisplayChange_.replace(spawnGuarded(rt::seconds(1.0), [](ClassicEngine& self) {
        return self.reapplyRevealState("display-change", false);
    }));
}

void ClassicEngine::setIconVisible(bool visible) {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (visible == !separatorController_->iconHidden()) return;
    separatorController_->setIconHidden(!visible);
    if (!visible) return;
    watchdogStandDownUntil_ = rt::Date{now().sinceReference + 3.0};
    // Not cut short by a later toggle: the check looks at the icon as it is then.
    followUps_.add(spawnGuarded(rt::seconds(0.4), &ClassicEngine::reseatIconIfNeeded));
}

rt::Task<void> ClassicEngine::reseatIconIfNeeded() {
    if (separatorController_->iconHidden() || separatorController_->iconIsSafelyRightmost()) co_return;
    diagnostics_.append("events.jsonl",
                        {{"kind", "icon-reseat-needed"}, {"geometry", separatorController_->geometry()}});
    co_await reconcileMenuBar("icon-unhidden");
}

void ClassicEngine::setCaptureEnabled(bool enabled) {
    RT_ASSERT_MAIN_THREAD(loop_);
    captureEnabled_ = enabled;
    if (enabled) {
        capabilities_.insert(EngineCapabilities::captureImages);
    } else {
        capabilities_.remove(EngineCapabilities::captureImages);
        captures_->clearCache();
    }
}

std::optional<HidingBlockedReason> ClassicEngine::hidingBlocked() const {
    if (hidingRefused_) return HidingBlockedReason::iconMisseated();
    if (!nothingHiddenSince_) return std::nullopt;
    if (secondsSince(*nothingHiddenSince_) > 30.0) return HidingBlockedReason::displayNotHiding();
    return std::nullopt;
}

void ClassicEngine::publishHidingBlockedIfChanged() {
    hidingBlockedPublication_.publishIfChanged(hidingBlocked(), onHidingBlockedChanged_);
}

}  // namespace zorvel::classic
