#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/DistributedNotificationCenter.hpp"
#include "Platform/PowerSources.hpp"
#include "Platform/WiFiClient.hpp"
#include "Platform/Workspace.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/TaskScope.hpp"
#include "Runtime/TaskSlot.hpp"
#include "ZorvelCore/Rules/TriggerContext.hpp"
#include "ZorvelUI/Rules/FocusGate.hpp"

namespace zorvel {

struct TriggerMonitorServices {
    std::shared_ptr<platform::Workspace> workspace;
    std::shared_ptr<platform::DistributedNotificationCenter> distributedNotifications;
    std::shared_ptr<platform::PowerSources> powerSources;
    std::shared_ptr<platform::WiFiClient> wifi;
    std::shared_ptr<FocusGate> focusGate;
};

// Builds the rule context from the live system and hands every context that differs from the last one to
// its owner. Listens to application, Do Not Disturb, power and Wi-Fi signals, polls every 5 s, and holds a
// fresh unplug back for 10 s so that a short one never reaches the rules.
class TriggerMonitors : public platform::WiFiEventDelegate,
                        public std::enable_shared_from_this<TriggerMonitors> {
public:
    static constexpr rt::Duration pollInterval = rt::seconds(5);
    static constexpr int fullSnapshotEveryTicks = 4;
    static constexpr double unplugHoldSeconds = 10.0;
    static constexpr rt::Duration unplugRecheckDelay = rt::seconds(10.5);
    static constexpr const char* doNotDisturbNotification = "com.apple.donotdisturb.stateChanged";

    static std::shared_ptr<TriggerMonitors> create(rt::MainLoop& loop, TriggerMonitorServices services,
                                                   std::function<void(const TriggerContext&)> onChange);
    // Stops every registration and the poll, so no callback reaches a destroyed object.
    ~TriggerMonitors() override;

    // Registers the observers, emits the first context and starts the poll. A second call does nothing.
    void start();
    // Takes a fresh snapshot and emits it when it differs from the last context emitted.
    void rebuild();

    // Run after every poll tick, whether or not the context changed.
    std::function<void()> onTick;

    // Arrive on the Wi-Fi service's own thread; they hop to the main loop.
    void ssidDidChangeForWiFiInterface(const std::string& interfaceName) override;
    void linkDidChangeForWiFiInterface(const std::string& interfaceName) override;

private:
    TriggerMonitors(rt::MainLoop& loop, TriggerMonitorServices services,
                    std::function<void(const TriggerContext&)> onChange);

    TriggerContext snapshot() const;
    void rebuildOnMainLoop();
    void pollTurn();

    rt::MainLoop& loop_;
    TriggerMonitorServices services_;
    std::function<void(const TriggerContext&)> onChange_;
    rt::TaskSlot pollTask_;
    rt::TaskScope unplugRechecks_;
    std::uint64_t pollTicks_ = 0;
    std::vector<platform::Subscription> observers_;
    platform::Subscription powerSource_;
    std::optional<TriggerContext> last_;
    std::optional<rt::WallTime> batterySince_;
    bool started_ = false;
};

}  // namespace zorvel
