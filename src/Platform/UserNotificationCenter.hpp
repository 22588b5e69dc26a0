#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class NotificationAuthorizationStatus { notDetermined, denied, authorized, provisional, ephemeral };
enum class NotificationSetting { notSupported, disabled, enabled };
enum class NotificationAlertStyle { none, banner, alert };
enum class NotificationInterruptionLevel { passive, active, timeSensitive, critical };

struct NotificationSettings {
    NotificationAuthorizationStatus authorizationStatus = NotificationAuthorizationStatus::notDetermined;
    NotificationAlertStyle alertStyle = NotificationAlertStyle::none;
    NotificationSetting timeSensitiveSetting = NotificationSetting::notSupported;
};

struct NotificationAuthorizationOptions {
    bool alert = false;
    bool sound = false;
    bool badge = false;
};

struct NotificationPresentationOptions {
    bool banner = false;
    bool list = false;
    bool sound = false;
    bool badge = false;
    friend bool operator==(const NotificationPresentationOptions&,
                           const NotificationPresentationOptions&) = default;
};

struct NotificationContent {
    std::string title;
    std::string body;
    NotificationInterruptionLevel interruptionLevel = NotificationInterruptionLevel::active;
};

// Without a trigger: delivered at once.
struct NotificationRequest {
    std::string identifier;
    NotificationContent content;
};

struct NotificationError {
    std::string localizedDescription;
};

// Asked how to show a notification that arrives while the app is frontmost. The answer may be given on any
// thread; the question arrives on a thread of the system's choosing.
class UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate() = default;
    virtual void willPresent(const NotificationRequest& notification,
                             std::function<void(NotificationPresentationOptions)> completionHandler) = 0;
};

// Every completion arrives on a thread of the system's choosing.
class UserNotificationCenter {
public:
    virtual ~UserNotificationCenter() = default;

    virtual void getNotificationSettings(std::function<void(NotificationSettings)> completion) = 0;
    // Asks the person when the permission is not determined; otherwise answers from the current permission.
    virtual void requestAuthorization(
        NotificationAuthorizationOptions options,
        std::function<void(bool granted, std::optional<NotificationError>)> completion) = 0;
    // The completion may be empty.
    virtual void add(NotificationRequest request,
                     std::function<void(std::optional<NotificationError>)> completion) = 0;
    // Held weakly.
    virtual void setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) = 0;
};

}  // namespace platform
