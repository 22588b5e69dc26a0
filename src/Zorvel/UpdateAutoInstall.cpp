#include "Zorvel/UpdateAutoInstall.hpp"

#include <algorithm>

#include "Runtime/SpawnFor.hpp"

namespace zorvel {

UpdateAutoInstall::UpdateAutoInstall(rt::MainLoop& loop, std::shared_ptr<platform::Application> application)
    : loop_(loop), application_(std::move(application)) {}

UpdateAutoInstall::~UpdateAutoInstall() = default;

void UpdateAutoInstall::installWhenIdle(std::string version, std::function<void()> install) {
    pending_ = std::move(install);
    version_ = std::move(version);
    record("update-auto-install-waiting", {{"version", version_}});
    attempt();
    if (pending_) watch();
}

void UpdateAutoInstall::attempt() {
    if (!pending_) return;
    if (personIsUsingApp() || isBusy()) return;
    auto install = takePending();
    record("update-auto-installing", {{"version", version_}});
    install();
}

void UpdateAutoInstall::watch() {
    if (isWatching()) return;
    std::weak_ptr<UpdateAutoInstall> weak = weak_from_this();
    auto soon = [loop = &loop_, weak] {
        rt::scheduleFor(*loop, rt::seconds(retryAfterNoticeSeconds), weak, &UpdateAutoInstall::attempt);
    };
    observers_.push_back(application_->onResignActive(soon));
    observers_.push_back(application_->onWindowWillClose(soon));
    timer_.replace(
        rt::spawnEvery(loop_, rt::seconds(watchIntervalSeconds), std::move(weak), &UpdateAutoInstall::attempt));
}

void UpdateAutoInstall::finish() {
    pending_ = nullptr;
    observers_.clear();
    timer_.cancel();
}

std::function<void()> UpdateAutoInstall::takePending() {
    auto install = std::move(pending_);
    finish();
    return install;
}

bool UpdateAutoInstall::personIsUsingApp() const {
    if (application_->isTrackingEvents()) return true;
    if (!application_->isActive()) return false;
    auto windows = application_->windows();
    return std::ranges::any_of(windows, [](const std::shared_ptr<platform::Window>& window) {
        return window->isVisible() && window->canBecomeKey() && !window->isMiniaturized();
    });
}

}  // namespace zorvel
