#include "ZorvelUI/Rules/FocusGate.hpp"

#include "Runtime/MainThread.hpp"
#include "Runtime/SpawnFor.hpp"

namespace zorvel {

using Status = platform::FocusAuthorizationStatus;

std::shared_ptr<FocusGate> FocusGate::create(rt::MainLoop& loop,
                                             std::shared_ptr<platform::FocusStatusCenter> center,
                                             std::shared_ptr<platform::UrlOpener> urls) {
    return std::shared_ptr<FocusGate>(new FocusGate(loop, std::move(center), std::move(urls)));
}

FocusGate::FocusGate(rt::MainLoop& loop, std::shared_ptr<platform::FocusStatusCenter> center,
                     std::shared_ptr<platform::UrlOpener> urls)
    : loop_(loop),
      center_(std::move(center)),
      urls_(std::move(urls)),
      status_(center_->authorizationStatus()) {}

bool FocusGate::isFocused() const {
    return status_ == Status::authorized && center_->isFocused().value_or(false);
}

void FocusGate::request() {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (status_ == Status::denied || status_ == Status::restricted) {
        openSettings(*urls_);
        return;
    }
    center_->requestAuthorization([&loop = loop_, weak = weak_from_this()](Status answer) {
        rt::postFor(loop, weak, [answer](FocusGate& self) {
            self.store(answer);
            if (self.onChange) self.onChange();
        });
    });
}

void FocusGate::refresh() {
    RT_ASSERT_MAIN_THREAD(loop_);
    Status now = center_->authorizationStatus();
    if (now == status_) return;
    store(now);
    if (onChange) onChange();
}

void FocusGate::openSettings(platform::UrlOpener& urls) {
    urls.open(settingsUrl);
}

void FocusGate::store(Status status) {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (status == status_) return;
    status_ = status;
    if (onStatusChanged) onStatusChanged();
}

}  // namespace zorvel
