#include "MenuBarEngineClassic/ClassicEngine.hpp"

#include "Runtime/Sleep.hpp"

namespace zorvel::classic {

namespace {

constexpr EngineCapabilities initialCapabilities{
    EngineCapabilities::discoverItems, EngineCapabilities::hideItems, EngineCapabilities::activateItems,
    EngineCapabilities::perItemFrames};
// How long the workspace must keep answering "not installed" before an application leaves the layout.
constexpr double notInstalledConfirmation = 60.0;

}  // namespace

std::shared_ptr<ClassicEngine> ClassicEngine::make(EngineServices services, SectionLayout layout) {
    auto engine = std::shared_ptr<ClassicEngine>(new ClassicEngine(std::move(services), std::move(layout)));
    std::weak_ptr<ClassicEngine> weak = engine;
    engine->spawnDetached([](std::weak_ptr<ClassicEngine> weak) -> rt::Task<void> {
        if (auto self = weak.lock()) co_await self->tuckAsSoonAsTheBarIsLaidOut();
    }(weak));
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
      storedLayout_(layout.normalized()),
      lastRevealChange_(now()),
      appIcons_(services_.workspace),
      dragTestHarness_(dragTestHarnessEnabled(*services_.processInfo)) {}

rt::Task<void> ClassicEngine::tuckAsSoonAsTheBarIsLaidOut() {
    if (launchTuck_ != LaunchTuck::pending) co_return;
    auto self = shared_from_this();
    launchTuck_ = LaunchTuck::running;
    const auto deadline = loop_.now() + rt::seconds(3.0);
    while (loop_.now() < deadline && !separatorController_->framesReadable()) {
        co_await rt::sleep(rt::milliseconds(15));
        // A cancelled wait returns at once; polling on would spin without the clock moving.
        if (co_await rt::isCancelled()) break;
    }
    launchTuck_ = LaunchTuck::done;
    isRevealed_ = false;
    co_await setHiddenRevealed(false, false, "launch", false);
}

rt::Task<void> ClassicEngine::start() {
    auto self = shared_from_this();
    co_await tuckAsSoonAsTheBarIsLaidOut();
    co_await refresh();
    installObservers();
    std::weak_ptr<ClassicEngine> weak = self;
    pollTask_ = rt::spawn(loop_, pollLoop(weak));
    watchdogTask_ = rt::spawn(loop_, watchdogLoop(weak));
}

rt::Task<void> ClassicEngine::pollLoop(std::weak_ptr<ClassicEngine> weak) {
    while (!co_await rt::isCancelled()) {
        co_await rt::sleep(rt::seconds(30));
        auto self = weak.lock();
        if (!self) co_return;
        co_await self->refresh();
    }
}

rt::Task<void> ClassicEngine::watchdogLoop(std::weak_ptr<ClassicEngine> weak) {
    int misses = 0;
    while (!co_await rt::isCancelled()) {
        co_await rt::sleep(rt::seconds(0.8));
        auto self = weak.lock();
        if (!self) co_return;
        self->publishHidingBlockedIfChanged();
        if (self->now() < self->watchdogStandDownUntil_ ||
            self->secondsSince(self->lastDisplayChange_) < 3.0) {
            misses = 0;
        } else if (self->separatorController_->iconIsOnScreen()) {
            misses = 0;
        } else if (++misses >= 2) {
            misses = 0;
            self->diagnostics_.append("events.jsonl", {{"kind", "watchdog-miss"},
                                                       {"geometry", self->separatorController_->geometry()}});
            co_await self->setHiddenRevealed(true, false, "watchdog: icon off-screen", false);
        }
    }
}

void ClassicEngine::installObservers() {
    std::weak_ptr<ClassicEngine> weak = shared_from_this();
    auto churn = [weak](const platform::RunningApplication&) {
        if (auto self = weak.lock()) self->applicationsChurned();
    };
    observers_.push_back(services_.workspace->onDidLaunchApplication(churn));
    observers_.push_back(services_.workspace->onDidTerminateApplication(churn));
    observers_.push_back(services_.screens->onScreenParametersChanged([weak] {
        if (auto self = weak.lock()) self->displayParametersChanged();
    }));
}

void ClassicEngine::applicationsChurned() {
    lastAppChurn_ = now();
    fruitlessDrift_.clear();
    scheduleRefresh();
}

void ClassicEngine::scheduleRefresh() {
    if (refreshDebounce_) refreshDebounce_->cancel();
    refreshDebounce_ = rt::spawn(loop_, [](std::weak_ptr<ClassicEngine> weak) -> rt::Task<void> {
        co_await rt::sleep(rt::seconds(0.3));
        if (co_await rt::isCancelled()) co_return;
        if (auto self = weak.lock()) co_await self->refresh();
    }(weak_from_this()));
}

void ClassicEngine::displayParametersChanged() {
    lastDisplayChange_ = now();
    fruitlessDrift_.clear();
    previousDrift_.clear();
    endCursorSession();
    diagnostics_.append("events.jsonl", {{"kind", "display-change"},
                                         {"revealed", isRevealed_},
                                         {"geometry", separatorController_->geometry()}});
    scheduleRefresh();
    if (retuckAfterDisplayChange_) retuckAfterDisplayChange_->cancel();
    retuckAfterDisplayChange_ = rt::spawn(loop_, [](std::weak_ptr<ClassicEngine> weak) -> rt::Task<void> {
        co_await rt::sleep(rt::seconds(1.0));
        if (co_await rt::isCancelled()) co_return;
        if (auto self = weak.lock()) co_await self->reapplyRevealState("display-change", false);
    }(weak_from_this()));
}

void ClassicEngine::setIconVisible(bool visible) {
    if (visible == !separatorController_->iconHidden()) return;
    separatorController_->setIconHidden(!visible);
    if (!visible) return;
    watchdogStandDownUntil_ = rt::Date{now().sinceReference + 3.0};
    spawnDetached([](std::weak_ptr<ClassicEngine> weak) -> rt::Task<void> {
        co_await rt::sleep(rt::seconds(0.4));
        auto self = weak.lock();
        if (!self || self->separatorController_->iconHidden() ||
            self->separatorController_->iconIsSafelyRightmost())
            co_return;
        self->diagnostics_.append("events.jsonl", {{"kind", "icon-reseat-needed"},
                                                   {"geometry", self->separatorController_->geometry()}});
        co_await self->reconcileMenuBar("icon-unhidden");
    }(weak_from_this()));
}

void ClassicEngine::setCaptureEnabled(bool enabled) {
    captureEnabled_ = enabled;
    if (enabled) {
        capabilities_.insert(EngineCapabilities::captureImages);
    } else {
        capabilities_.remove(EngineCapabilities::captureImages);
        captures_->clearCache();
    }
}

bool ClassicEngine::isInstalled(const std::string& bundleID) {
    if (installedCache_.contains(bundleID)) return installedCache_.at(bundleID);
    if (services_.workspace->urlForApplication(bundleID)) {
        installedCache_[bundleID] = true;
        notInstalledSince_.erase(bundleID);
        return true;
    }
    // A negative answer is asked again next time and believed only once it has held for a while: a look-up
    // that fails once (a volume not yet mounted, an index being rebuilt) must not forget the app for good.
    const auto since = notInstalledSince_.try_emplace(bundleID, now()).first->second;
    return secondsSince(since) < notInstalledConfirmation;
}

std::optional<HidingBlockedReason> ClassicEngine::hidingBlocked() const {
    if (hidingRefused_) return HidingBlockedReason::iconMisseated();
    if (!nothingHiddenSince_) return std::nullopt;
    if (secondsSince(*nothingHiddenSince_) > 30.0) return HidingBlockedReason::displayNotHiding();
    return std::nullopt;
}

void ClassicEngine::publishHidingBlockedIfChanged() {
    const auto current = hidingBlocked();
    if (lastPublishedBlock_ && *lastPublishedBlock_ == current) return;
    lastPublishedBlock_ = current;
    if (onHidingBlockedChanged_) onHidingBlockedChanged_(current);
}

}  // namespace zorvel::classic
