#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Subscription.hpp"
#include "Platform/UserNotificationCenter.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/Notifier.hpp"

namespace sim {

// The user-notification centre as it treats this app: its permission and settings, what the person answers
// when asked, the notifications delivered, and a knob that makes the centre refuse requests. While the app
// is frontmost the delegate is asked how to present each delivery. Every answer arrives off the main
// thread. The Mac puts up a banner for a delivery that its alert style shows, unless the app is frontmost and
// its delegate asks for none. Held by a shared_ptr.
class NotificationCenter final : public platform::UserNotificationCenter,
                                 public std::enable_shared_from_this<NotificationCenter> {
public:
    struct Delivered {
        platform::NotificationRequest request;
        // How it was shown while the app was frontmost, as the delegate answered; absent otherwise.
        std::optional<platform::NotificationPresentationOptions> presentedInFront;
    };

    explicit NotificationCenter(rt::MainLoop& loop) : loop_(loop), banners_(loop), settingsChanged_(loop) {}

    void getNotificationSettings(std::function<void(platform::NotificationSettings)> completion) override;
    void requestAuthorization(
        platform::NotificationAuthorizationOptions options,
        std::function<void(bool, std::optional<platform::NotificationError>)> completion) override;
    void add(platform::NotificationRequest request,
             std::function<void(std::optional<platform::NotificationError>)> completion) override;
    void setDelegate(std::weak_ptr<platform::UserNotificationCenterDelegate> delegate) override;

    // The person's settings for the app (System Settings, Notifications).
    void setSettings(platform::NotificationSettings settings);
    platform::NotificationSettings settings() const;
    // What the person answers when asked, and how long they take.
    void setPromptAnswer(bool grants, rt::Duration delay = rt::Duration::zero());
    // The centre refuses every request with this description; absent: it accepts them.
    void setRefusal(std::optional<std::string> localizedDescription);
    void setAppFrontmost(bool frontmost);

    // Told on the loop of each banner the Mac puts up, and of each change of the app's settings (the person's
    // or an answer to the app's request).
    platform::Subscription onBanner(std::function<void(const platform::NotificationRequest&)> callback);
    platform::Subscription onSettingsChanged(std::function<void()> callback);

    std::vector<Delivered> delivered() const;
    int authorizationRequestCount() const;
    std::optional<platform::NotificationAuthorizationOptions> lastRequestedOptions() const;

private:
    void deliver(platform::NotificationRequest request);
    bool showsBanners() const;  // under the lock

    rt::MainLoop& loop_;
    mutable std::mutex mutex_;
    platform::NotificationSettings settings_;
    bool promptGrants_ = true;
    rt::Duration promptDelay_{};
    std::optional<std::string> refusal_;
    bool appFrontmost_ = false;
    std::weak_ptr<platform::UserNotificationCenterDelegate> delegate_;
    std::vector<Delivered> delivered_;
    int authorizationRequests_ = 0;
    std::optional<platform::NotificationAuthorizationOptions> lastOptions_;
    Notifier<platform::NotificationRequest> banners_;
    Notifier<> settingsChanged_;
};

}  // namespace sim
