#pragma once

#include <memory>
#include <mutex>

#include "Platform/FocusStatusCenter.hpp"
#include "Platform/Subscription.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/DistributedNotificationCenter.hpp"
#include "Sim/Notifier.hpp"

namespace sim {

// Focus and the app's Focus-status permission. Turning a Focus on or off posts the Do Not Disturb
// distributed notification, unless the knob says this Mac does not. Held by a shared_ptr: answers that
// arrive later reach it weakly.
class Focus final : public platform::FocusStatusCenter, public std::enable_shared_from_this<Focus> {
public:
    static constexpr const char* doNotDisturbNotification = "com.apple.donotdisturb.stateChanged";

    Focus(rt::MainLoop& loop, std::shared_ptr<DistributedNotificationCenter> notifications);

    platform::FocusAuthorizationStatus authorizationStatus() const override;
    std::optional<bool> isFocused() const override;
    void requestAuthorization(std::function<void(platform::FocusAuthorizationStatus)> completion) override;

    void setFocused(bool focused);
    void setPostsDoNotDisturbNotification(bool posts);
    // The person changes the permission in System Settings; the app is not told.
    void setAuthorizationStatus(platform::FocusAuthorizationStatus status);
    // What the person answers when asked, and how long they take.
    void setPromptAnswer(platform::FocusAuthorizationStatus answer,
                         rt::Duration delay = rt::Duration::zero());
    int requestCount() const;
    // Told on the loop of every change of the permission.
    platform::Subscription onAuthorizationChanged(std::function<void()> callback) {
        return authorizationChanged_.subscribe(std::move(callback));
    }

private:
    rt::MainLoop& loop_;
    std::shared_ptr<DistributedNotificationCenter> notifications_;
    mutable std::mutex mutex_;
    platform::FocusAuthorizationStatus status_ = platform::FocusAuthorizationStatus::notDetermined;
    platform::FocusAuthorizationStatus promptAnswer_ = platform::FocusAuthorizationStatus::authorized;
    rt::Duration promptDelay_{};
    bool focused_ = false;
    bool postsNotification_ = true;
    int requests_ = 0;
    Notifier<> authorizationChanged_;
};

}  // namespace sim
