#pragma once

#include <memory>

namespace platform {

// The raw values are the system's; on the Mac 3 ("always") is what authorized means.
enum class LocationAuthorizationStatus {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorizedAlways = 3
};

class LocationManager;

// Called on a thread of the system's choosing whenever the app's authorization changes, including changes
// the person makes in System Settings.
class LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;
    virtual void locationManagerDidChangeAuthorization(LocationManager& manager) = 0;
};

// Used only for its authorization: nothing here reads a location.
class LocationManager {
public:
    virtual ~LocationManager() = default;

    virtual LocationAuthorizationStatus authorizationStatus() const = 0;
    // Asks the person when the permission is not determined yet; the answer comes through the delegate.
    virtual void requestAlwaysAuthorization() = 0;
    // Held weakly.
    virtual void setDelegate(std::weak_ptr<LocationManagerDelegate> delegate) = 0;
};

}  // namespace platform
