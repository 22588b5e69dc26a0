#pragma once

#include <functional>
#include <memory>

#include "Platform/LocationManager.hpp"
#include "Platform/UrlOpener.hpp"
#include "Runtime/MainLoop.hpp"

namespace zorvel {

// The Location permission: macOS gives the Wi-Fi network's name only to apps that have it. The gate never
// reads a location; its manager serves only for the authorization.
class LocationGate : public platform::LocationManagerDelegate,
                     public std::enable_shared_from_this<LocationGate> {
public:
    static constexpr const char* settingsUrl =
        "x-apple.systempreferences:com.apple.preference.security?Privacy_LocationServices";

    // Becomes the manager's delegate once made.
    static std::shared_ptr<LocationGate> create(rt::MainLoop& loop,
                                                std::shared_ptr<platform::LocationManager> manager,
                                                std::shared_ptr<platform::UrlOpener> urls);

    platform::LocationAuthorizationStatus status() const { return status_; }
    bool isAuthorized() const { return status_ == platform::LocationAuthorizationStatus::authorizedAlways; }

    // Asks for "always" authorization, or opens System Settings when it was refused.
    void request();
    static void openSettings(platform::UrlOpener& urls);

    // Arrives on a thread of the system's choosing.
    void locationManagerDidChangeAuthorization(platform::LocationManager& manager) override;

    // Called after every authorization callback.
    std::function<void()> onChange;
    // Observers of `status`: called only when it really changes.
    std::function<void()> onStatusChanged;

private:
    LocationGate(rt::MainLoop& loop, std::shared_ptr<platform::LocationManager> manager,
                 std::shared_ptr<platform::UrlOpener> urls);

    rt::MainLoop& loop_;
    std::shared_ptr<platform::LocationManager> manager_;
    std::shared_ptr<platform::UrlOpener> urls_;
    platform::LocationAuthorizationStatus status_;
};

}  // namespace zorvel
