#include "Sim/LocationAuthorization.hpp"

#include "Runtime/SpawnFor.hpp"
#include "Sim/OffMainThread.hpp"

namespace sim {

using LocationStatus = platform::LocationAuthorizationStatus;

LocationStatus LocationAuthorization::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool LocationAuthorization::isAuthorized() const {
    return authorizationStatus() == LocationStatus::authorizedAlways;
}

void LocationAuthorization::requestAlwaysAuthorization() {
    std::lock_guard lock(mutex_);
    ++requests_;
    // Once decided, the system does not ask again and reports nothing.
    if (status_ != LocationStatus::notDetermined) return;
    rt::scheduleFor(loop_, promptDelay_, weak_from_this(),
                    [answer = promptAnswer_](LocationAuthorization& self) {
                        if (self.authorizationStatus() == LocationStatus::notDetermined) self.change(answer);
                    });
}

void LocationAuthorization::setDelegate(std::weak_ptr<platform::LocationManagerDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

void LocationAuthorization::changeInSystemSettings(LocationStatus status) {
    if (authorizationStatus() != status) change(status);
}

void LocationAuthorization::change(LocationStatus status) {
    {
        std::lock_guard lock(mutex_);
        status_ = status;
    }
    changed_.post();
    deliverOffMainThread(loop_, rt::callbackFor(weak_from_this(), [](LocationAuthorization& self) {
        std::shared_ptr<platform::LocationManagerDelegate> delegate;
        {
            std::lock_guard lock(self.mutex_);
            delegate = self.delegate_.lock();
        }
        if (delegate) delegate->locationManagerDidChangeAuthorization(self);
    }));
}

void LocationAuthorization::setPromptAnswer(LocationStatus answer, rt::Duration delay) {
    std::lock_guard lock(mutex_);
    promptAnswer_ = answer;
    promptDelay_ = delay;
}

int LocationAuthorization::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace sim
