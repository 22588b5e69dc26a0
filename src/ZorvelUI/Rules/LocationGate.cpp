#include "ZorvelUI/Rules/LocationGate.hpp"

#include "Runtime/MainThread.hpp"
#include "Runtime/SpawnFor.hpp"

namespace zorvel {

using Status = platform::LocationAuthorizationStatus;

std::shared_ptr<LocationGate> LocationGate::create(rt::MainLoop& loop,
                                                   std::shared_ptr<platform::LocationManager> manager,
                                                   std::shared_ptr<platform::UrlOpener> urls) {
    std::shared_ptr<LocationGate> gate(new LocationGate(loop, std::move(manager), std::move(urls)));
    gate->manager_->setDelegate(gate);
    return gate;
}

LocationGate::LocationGate(rt::MainLoop& loop, std::shared_ptr<platform::LocationManager> manager,
                           std::shared_ptr<platform::UrlOpener> urls)
    : loop_(loop),
      manager_(std::move(manager)),
      urls_(std::move(urls)),
      status_(manager_->authorizationStatus()) {}

void LocationGate::request() {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (status_ == Status::denied || status_ == Status::restricted) {
        openSettings(*urls_);
        return;
    }
    manager_->requestAlwaysAuthorization();
}

void LocationGate::openSettings(platform::UrlOpener& urls) {
    urls.open(settingsUrl);
}

void LocationGate::locationManagerDidChangeAuthorization(platform::LocationManager& manager) {
    Status status = manager.authorizationStatus();
    rt::postFor(loop_, weak_from_this(), [status](LocationGate& self) {
        if (status != self.status_) {
            self.status_ = status;
            if (self.onStatusChanged) self.onStatusChanged();
        }
        if (self.onChange) self.onChange();
    });
}

}  // namespace zorvel
