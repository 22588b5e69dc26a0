#include "Sim/NotificationCenter.hpp"

#include "Runtime/SpawnFor.hpp"
#include "Sim/OffMainThread.hpp"

namespace sim {

using NotificationStatus = platform::NotificationAuthorizationStatus;

namespace {

bool allows(NotificationStatus status) {
    return status == NotificationStatus::authorized || status == NotificationStatus::provisional ||
           status == NotificationStatus::ephemeral;
}

}  // namespace

void NotificationCenter::getNotificationSettings(
    std::function<void(platform::NotificationSettings)> completion) {
    deliverOffMainThread(loop_, [completion, settings = this->settings()] { completion(settings); });
}

void NotificationCenter::requestAuthorization(
    platform::NotificationAuthorizationOptions options,
    std::function<void(bool, std::optional<platform::NotificationError>)> completion) {
    std::lock_guard lock(mutex_);
    ++authorizationRequests_;
    lastOptions_ = options;
    if (settings_.authorizationStatus != NotificationStatus::notDetermined) {
        deliverOffMainThread(
            loop_, [completion, granted = allows(settings_.authorizationStatus)] { completion(granted, {}); });
        return;
    }
    rt::scheduleFor(loop_, promptDelay_, weak_from_this(),
                    [completion, grants = promptGrants_](NotificationCenter& self) {
                        bool granted;
                        bool answered;
                        {
                            std::lock_guard lock(self.mutex_);
                            answered =
                                self.settings_.authorizationStatus == NotificationStatus::notDetermined;
                            if (answered) {
                                self.settings_.authorizationStatus =
                                    grants ? NotificationStatus::authorized : NotificationStatus::denied;
                                if (grants) self.settings_.alertStyle = platform::NotificationAlertStyle::banner;
                            }
                            granted = allows(self.settings_.authorizationStatus);
                        }
                        if (answered) self.settingsChanged_.post();
                        deliverOffMainThread(self.loop_, [completion, granted] { completion(granted, {}); });
                    });
}

void NotificationCenter::add(platform::NotificationRequest request,
                             std::function<void(std::optional<platform::NotificationError>)> completion) {
    std::optional<platform::NotificationError> error;
    {
        std::lock_guard lock(mutex_);
        if (refusal_) {
            error = platform::NotificationError{*refusal_};
        } else if (!allows(settings_.authorizationStatus)) {
            error = platform::NotificationError{"Notifications are not allowed for this application"};
        }
    }
    if (!error) deliver(std::move(request));
    if (completion)
        deliverOffMainThread(loop_, [completion, error] { completion(error); });
}

bool NotificationCenter::showsBanners() const {
    return allows(settings_.authorizationStatus) && settings_.alertStyle != platform::NotificationAlertStyle::none;
}

void NotificationCenter::deliver(platform::NotificationRequest request) {
    std::shared_ptr<platform::UserNotificationCenterDelegate> delegate;
    std::size_t index;
    bool banner;
    {
        std::lock_guard lock(mutex_);
        index = delivered_.size();
        delivered_.push_back({request, std::nullopt});
        if (appFrontmost_) delegate = delegate_.lock();
        banner = showsBanners();
    }
    if (!delegate) {
        if (banner) banners_.post(request);
        return;
    }
    deliverOffMainThread(loop_, [weak = weak_from_this(), delegate, request, index] {
        delegate->willPresent(
            request, rt::callbackFor(weak, [index, request](NotificationCenter& self,
                                                   platform::NotificationPresentationOptions options) {
                bool banner;
                {
                    std::lock_guard lock(self.mutex_);
                    self.delivered_[index].presentedInFront = options;
                    banner = options.banner && self.showsBanners();
                }
                if (banner) self.banners_.post(request);
            }));
    });
}

platform::Subscription NotificationCenter::onBanner(
    std::function<void(const platform::NotificationRequest&)> callback) {
    return banners_.subscribe(std::move(callback));
}

platform::Subscription NotificationCenter::onSettingsChanged(std::function<void()> callback) {
    return settingsChanged_.subscribe(std::move(callback));
}

void NotificationCenter::setDelegate(std::weak_ptr<platform::UserNotificationCenterDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

void NotificationCenter::setSettings(platform::NotificationSettings settings) {
    {
        std::lock_guard lock(mutex_);
        settings_ = settings;
    }
    settingsChanged_.post();
}

platform::NotificationSettings NotificationCenter::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void NotificationCenter::setPromptAnswer(bool grants, rt::Duration delay) {
    std::lock_guard lock(mutex_);
    promptGrants_ = grants;
    promptDelay_ = delay;
}

void NotificationCenter::setRefusal(std::optional<std::string> localizedDescription) {
    std::lock_guard lock(mutex_);
    refusal_ = std::move(localizedDescription);
}

void NotificationCenter::setAppFrontmost(bool frontmost) {
    std::lock_guard lock(mutex_);
    appFrontmost_ = frontmost;
}

std::vector<NotificationCenter::Delivered> NotificationCenter::delivered() const {
    std::lock_guard lock(mutex_);
    return delivered_;
}

int NotificationCenter::authorizationRequestCount() const {
    std::lock_guard lock(mutex_);
    return authorizationRequests_;
}

std::optional<platform::NotificationAuthorizationOptions> NotificationCenter::lastRequestedOptions() const {
    std::lock_guard lock(mutex_);
    return lastOptions_;
}

}  // namespace sim
