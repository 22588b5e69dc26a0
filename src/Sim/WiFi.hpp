#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/WiFiClient.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/LocationAuthorization.hpp"

namespace sim {

// The Mac's Wi-Fi: one interface ("en0"), the network it is on, the networks it remembers. The network name
// is given out only while the app has Location access. Joining or leaving a network reaches the delegate
// off the main thread for every event being monitored. Held by a shared_ptr.
class WiFi final : public platform::WiFiClient, public std::enable_shared_from_this<WiFi> {
public:
    using ProfileNames = std::optional<std::vector<std::optional<std::string>>>;

    WiFi(rt::MainLoop& loop, std::shared_ptr<LocationAuthorization> location);

    std::shared_ptr<platform::WiFiInterface> defaultInterface() const override;
    void setDelegate(std::weak_ptr<platform::WiFiEventDelegate> delegate) override;
    bool startMonitoringEvent(platform::WiFiEventType type) override;

    void join(std::string ssid);
    void disconnect();
    // On a network, as the Mac's own Wi-Fi item shows it (whatever the app may read of it).
    bool isConnected() const;
    void setHasInterface(bool hasInterface);
    // Absent: the interface has no configuration; an absent entry is a profile without a network name.
    void setKnownNetworks(ProfileNames profiles);
    void setMonitoringFails(bool fails);
    bool isMonitoring(platform::WiFiEventType type) const;

private:
    class Interface;
    void networkChanged();

    rt::MainLoop& loop_;
    std::shared_ptr<LocationAuthorization> location_;
    mutable std::mutex mutex_;
    bool hasInterface_ = true;
    std::optional<std::string> ssid_;
    ProfileNames profiles_ = std::vector<std::optional<std::string>>{};
    std::weak_ptr<platform::WiFiEventDelegate> delegate_;
    std::set<platform::WiFiEventType> monitored_;
    bool monitoringFails_ = false;
};

}  // namespace sim
