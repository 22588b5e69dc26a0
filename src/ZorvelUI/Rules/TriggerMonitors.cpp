#include "ZorvelUI/Rules/TriggerMonitors.hpp"

#include "Runtime/MainThread.hpp"
#include "Runtime/SpawnFor.hpp"
#include "ZorvelUI/Rules/PowerReading.hpp"

namespace zorvel {

std::shared_ptr<TriggerMonitors> TriggerMonitors::create(
    rt::MainLoop& loop, TriggerMonitorServices services,
    std::function<void(const TriggerContext&)> onChange) {
    return std::shared_ptr<TriggerMonitors>(
        new TriggerMonitors(loop, std::move(services), std::move(onChange)));
}

TriggerMonitors::TriggerMonitors(rt::MainLoop& loop, TriggerMonitorServices services,
                                 std::function<void(const TriggerContext&)> onChange)
    : loop_(loop), services_(std::move(services)), onChange_(std::move(onChange)) {}

TriggerMonitors::~TriggerMonitors() {
    // The delegate is held weakly, so the Wi-Fi service already finds nothing; the tokens and the tasks
    // remove the rest.
    pollTask_.cancel();
    unplugRechecks_.cancelAll();
    observers_.clear();
    powerSource_.reset();
}

void TriggerMonitors::start() {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (started_) return;
    started_ = true;
    std::weak_ptr<TriggerMonitors> weak = weak_from_this();
    auto rebuildWeakly = rt::callbackFor(weak, &TriggerMonitors::rebuild);
    auto onApplication = [rebuildWeakly](const platform::RunningApplication&) mutable { rebuildWeakly(); };
    observers_.push_back(services_.workspace->onDidLaunchApplication(onApplication));
    observers_.push_back(services_.workspace->onDidTerminateApplication(onApplication));
    observers_.push_back(services_.workspace->onDidActivateApplication(onApplication));
    observers_.push_back(
        services_.distributedNotifications->addObserver(doNotDisturbNotification, rebuildWeakly));
    powerSource_ = services_.powerSources->observeChanges(rebuildWeakly);

    services_.wifi->setDelegate(weak);
    // Without event monitoring Wi-Fi changes still reach the rules through the poll and the other signals.
    services_.wifi->startMonitoringEvent(platform::WiFiEventType::ssidDidChange);
    services_.wifi->startMonitoringEvent(platform::WiFiEventType::linkDidChange);

    rebuild();
    pollTask_.replace(rt::spawnEvery(loop_, pollInterval, weak, &TriggerMonitors::pollTurn));
}

void TriggerMonitors::ssidDidChangeForWiFiInterface(const std::string&) {
    rebuildOnMainLoop();
}
void TriggerMonitors::linkDidChangeForWiFiInterface(const std::string&) {
    rebuildOnMainLoop();
}

void TriggerMonitors::rebuildOnMainLoop() {
    rt::postFor(loop_, weak_from_this(), &TriggerMonitors::rebuild);
}

void TriggerMonitors::rebuild() {
    RT_ASSERT_MAIN_THREAD(loop_);
    TriggerContext next = snapshot();
    if (next.isOnBattery && last_ && !last_->isOnBattery) {
        rt::WallTime since = batterySince_.value_or(loop_.wallNow());
        batterySince_ = since;
        if (rt::toSeconds(loop_.wallNow() - since) < unplugHoldSeconds) {
            // Just unplugged: the rules keep seeing the last power state until the unplug has lasted.
            next.isOnBattery = false;
            next.isPluggedIn = last_->isPluggedIn;
            next.isCharging = last_->isCharging;
            next.batteryPercent = last_->batteryPercent;
            unplugRechecks_.add(rt::spawnFor(loop_, unplugRecheckDelay, weak_from_this(), &TriggerMonitors::rebuild));
        }
    } else {
        batterySince_.reset();
    }
    if (last_ && *last_ == next) return;
    last_ = next;
    if (onChange_) onChange_(next);
}

TriggerContext TriggerMonitors::snapshot() const {
    PowerReading power = PowerReading::read(*services_.powerSources);
    std::set<std::string> running;
    for (const auto& app : services_.workspace->runningApplications())
        if (app.bundleIdentifier) running.insert(*app.bundleIdentifier);
    std::optional<std::string> frontmost;
    if (auto app = services_.workspace->frontmostApplication()) frontmost = app->bundleIdentifier;
    std::optional<std::string> ssid;
    if (auto interface = services_.wifi->defaultInterface()) ssid = interface->ssid();
    return TriggerContext::make(power.percent, power.charging, power.onBattery, power.pluggedIn,
                                std::move(ssid), std::move(running), std::move(frontmost),
                                services_.focusGate->isFocused());
}

void TriggerMonitors::pollTurn() {
    if (++pollTicks_ % fullSnapshotEveryTicks == 0) {
        rebuild();
    } else if (!last_ || services_.focusGate->isFocused() != last_->focusActive) {
        // Between full snapshots only the Focus state is compared: it may change without a notification.
        rebuild();
    }
    if (onTick) onTick();
}

}  // namespace zorvel
