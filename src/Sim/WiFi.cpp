#include "Sim/WiFi.hpp"

#include "Runtime/SpawnFor.hpp"
#include "Sim/OffMainThread.hpp"

namespace sim {

// A live view of the Wi-Fi state, as the system's interface object is.
class WiFi::Interface final : public platform::WiFiInterface {
public:
    explicit Interface(std::shared_ptr<const WiFi> wifi) : wifi_(std::move(wifi)) {}

    std::string interfaceName() const override { return "en0"; }
    std::optional<std::string> ssid() const override {
        if (!wifi_->location_->isAuthorized()) return std::nullopt;
        std::lock_guard lock(wifi_->mutex_);
        return wifi_->ssid_;
    }
    std::optional<std::vector<std::optional<std::string>>> networkProfileNames() const override {
        std::lock_guard lock(wifi_->mutex_);
        return wifi_->profiles_;
    }

private:
    std::shared_ptr<const WiFi> wifi_;
};

WiFi::WiFi(rt::MainLoop& loop, std::shared_ptr<LocationAuthorization> location)
    : loop_(loop), location_(std::move(location)) {}

std::shared_ptr<platform::WiFiInterface> WiFi::defaultInterface() const {
    {
        std::lock_guard lock(mutex_);
        if (!hasInterface_) return nullptr;
    }
    return std::make_shared<Interface>(shared_from_this());
}

void WiFi::setDelegate(std::weak_ptr<platform::WiFiEventDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

bool WiFi::startMonitoringEvent(platform::WiFiEventType type) {
    std::lock_guard lock(mutex_);
    if (monitoringFails_) return false;
    monitored_.insert(type);
    return true;
}

bool WiFi::isMonitoring(platform::WiFiEventType type) const {
    std::lock_guard lock(mutex_);
    return monitored_.contains(type);
}

void WiFi::join(std::string ssid) {
    {
        std::lock_guard lock(mutex_);
        ssid_ = std::move(ssid);
    }
    networkChanged();
}

bool WiFi::isConnected() const {
    std::lock_guard lock(mutex_);
    return hasInterface_ && ssid_.has_value();
}

void WiFi::disconnect() {
    {
        std::lock_guard lock(mutex_);
        ssid_.reset();
    }
    networkChanged();
}

void WiFi::setHasInterface(bool hasInterface) {
    std::lock_guard lock(mutex_);
    hasInterface_ = hasInterface;
}

void WiFi::setKnownNetworks(ProfileNames profiles) {
    std::lock_guard lock(mutex_);
    profiles_ = std::move(profiles);
}

void WiFi::setMonitoringFails(bool fails) {
    std::lock_guard lock(mutex_);
    monitoringFails_ = fails;
}

void WiFi::networkChanged() {
    deliverOffMainThread(loop_, rt::callbackFor(weak_from_this(), [](WiFi& self) {
        std::shared_ptr<platform::WiFiEventDelegate> delegate;
        bool ssidEvents, linkEvents;
        {
            std::lock_guard lock(self.mutex_);
            delegate = self.delegate_.lock();
            ssidEvents = self.monitored_.contains(platform::WiFiEventType::ssidDidChange);
            linkEvents = self.monitored_.contains(platform::WiFiEventType::linkDidChange);
        }
        if (!delegate) return;
        if (ssidEvents) delegate->ssidDidChangeForWiFiInterface("en0");
        if (linkEvents) delegate->linkDidChangeForWiFiInterface("en0");
    }));
}

}  // namespace sim
