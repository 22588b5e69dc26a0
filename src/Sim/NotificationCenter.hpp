#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UserNotificationCenter.hpp"
#include "Runtime/MainLoop.hpp"

namespace sim {

// The user-notification centre as it treats this app: its permission and settings, what the person answers
// when asked, the notifications delivered, and a knob that makes the centre refuse requests. While the app
// is frontmost the delegate is asked how to present each delivery. Every answer arrives off the main
// thread. Held by a shared_ptr.
class NotificationCenter final : public platform::UserNotificationCenter,
                                 public std::enable_shared_from_this<NotificationCenter> {
public:
    struct Delivered {
        platform::NotificationRequest request;
        // How it was shown while the app was frontmost, as the delegate answered; absent otherwise.
        std::optional<platform::NotificationPresentationOptions> presentedInFront;
    };

    explicit NotificationCenter(rt::MainLoop& loop) : loop_(loop) {}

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

    std::vector<Delivered> delivered() const;
    int authorizationRequestCount() const;
    std::optional<platform::NotificationAuthorizationOptions> lastRequestedOptions() const;

private:
    void deliver(platform::NotificationRequest request);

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
};

}  // namespace sim
