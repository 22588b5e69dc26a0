#pragma once

#include <memory>
#include <mutex>

#include "Platform/LocationManager.hpp"
#include "Platform/Subscription.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/Notifier.hpp"

namespace sim {

// The app's Location permission. Every change, whether the person answers the prompt or flips the switch in
// System Settings, reaches the delegate off the main thread. Held by a shared_ptr.
class LocationAuthorization final : public platform::LocationManager,
                                    public std::enable_shared_from_this<LocationAuthorization> {
public:
    explicit LocationAuthorization(rt::MainLoop& loop) : loop_(loop), changed_(loop) {}

    platform::LocationAuthorizationStatus authorizationStatus() const override;
    void requestAlwaysAuthorization() override;
    void setDelegate(std::weak_ptr<platform::LocationManagerDelegate> delegate) override;

    bool isAuthorized() const;
    // The person changes the permission in System Settings.
    void changeInSystemSettings(platform::LocationAuthorizationStatus status);
    // What the person answers when asked, and how long they take.
    void setPromptAnswer(platform::LocationAuthorizationStatus answer,
                         rt::Duration delay = rt::Duration::zero());
    int requestCount() const;
    // Told on the loop of every change of the permission.
    platform::Subscription onChanged(std::function<void()> callback) {
        return changed_.subscribe(std::move(callback));
    }

private:
    void change(platform::LocationAuthorizationStatus status);

    rt::MainLoop& loop_;
    mutable std::mutex mutex_;
    platform::LocationAuthorizationStatus status_ = platform::LocationAuthorizationStatus::notDetermined;
    platform::LocationAuthorizationStatus promptAnswer_ =
        platform::LocationAuthorizationStatus::authorizedAlways;
    rt::Duration promptDelay_{};
    std::weak_ptr<platform::LocationManagerDelegate> delegate_;
    int requests_ = 0;
    Notifier<> changed_;
};

}  // namespace sim
