#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class WiFiInterface {
public:
    virtual ~WiFiInterface() = default;

    virtual std::string interfaceName() const = 0;
    // The current network's name. The system gives it only to apps with Location access; absent without it,
    // and when the interface is not associated.
    virtual std::optional<std::string> ssid() const = 0;
    // The networks this Mac remembers, in the configuration's order. Absent when the interface has no
    // configuration or the configuration no profiles; an entry is absent when it is not a network profile or
    // has no network name.
    virtual std::optional<std::vector<std::optional<std::string>>> networkProfileNames() const = 0;
};

enum class WiFiEventType { ssidDidChange, linkDidChange };

// Callbacks arrive on a thread of the Wi-Fi service's own, never on the main thread.
class WiFiEventDelegate {
public:
    virtual ~WiFiEventDelegate() = default;
    virtual void ssidDidChangeForWiFiInterface(const std::string& interfaceName) = 0;
    virtual void linkDidChangeForWiFiInterface(const std::string& interfaceName) = 0;
};

class WiFiClient {
public:
    virtual ~WiFiClient() = default;

    // Null when the Mac has no Wi-Fi interface.
    virtual std::shared_ptr<WiFiInterface> defaultInterface() const = 0;
    // Held weakly.
    virtual void setDelegate(std::weak_ptr<WiFiEventDelegate> delegate) = 0;
    // False when the system refuses to monitor that event.
    virtual bool startMonitoringEvent(WiFiEventType type) = 0;
};

}  // namespace platform
