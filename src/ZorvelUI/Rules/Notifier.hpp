#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/MainBundle.hpp"
#include "Platform/UrlOpener.hpp"
#include "Platform/UserNotificationCenter.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/MainLoop.hpp"
#include "ZorvelUI/Rules/NotificationPresenter.hpp"
#include "ZorvelUI/Rules/TriggerLog.hpp"

namespace zorvel {

// Posts rule notifications through the user-notification centre, keeps the app's notification permission
// as flags for the rules pane, and writes what became of each notification to the rule log. The app model
// makes one. The centre is used only when the program runs from an application bundle with a bundle
// identifier; otherwise posting, asking and refreshing do nothing.
class Notifier : public std::enable_shared_from_this<Notifier> {
public:
    static constexpr const char* title = "Zorvel";
    static constexpr const char* notificationSettingsUrlPrefix =
        "x-apple.systempreferences:com.apple.preference.notifications?id=";
    static constexpr const char* focusSettingsUrl =
        "x-apple.systempreferences:com.apple.Focus-Settings.extension";

    // Makes the presenter the centre's delegate and reads the settings once.
    static std::shared_ptr<Notifier> create(rt::MainLoop& loop,
                                            std::shared_ptr<platform::UserNotificationCenter> center,
                                            const platform::MainBundle& bundle,
                                            std::shared_ptr<platform::UrlOpener> urls,
                                            std::shared_ptr<TriggerLog> log);

    bool isAllowed() const { return isAllowed_; }
    bool isRefused() const { return isRefused_; }
    bool bannersOff() const { return bannersOff_; }
    std::optional<rt::Date> lastTestAt() const { return lastTestAt_; }
    bool timeSensitiveOn() const { return timeSensitiveOn_; }

    // Posts the message, trimmed of spaces and tabs at both ends (line breaks stay); a blank message posts
    // nothing.
    void post(const std::string& message);
    void sendTest(const std::string& message);
    void refresh();
    // Asks for the permission, or sends the person to System Settings when asking cannot help.
    void request();
    void openNotificationSettings() const;
    void openFocusSettings() const;

    // Observers of the flags: called only when one of them really changes.
    std::function<void()> onStateChanged;

private:
    Notifier(rt::MainLoop& loop, std::shared_ptr<platform::UserNotificationCenter> center,
             std::optional<std::string> bundleIdentifier, std::shared_ptr<platform::UrlOpener> urls,
             std::shared_ptr<TriggerLog> log);

    template <typename T>
    void set(T& field, T value);
    void setPermission(bool allowed, bool refused);

    rt::MainLoop& loop_;
    std::shared_ptr<platform::UserNotificationCenter> center_;
    std::optional<std::string> bundleIdentifier_;
    std::shared_ptr<platform::UrlOpener> urls_;
    std::shared_ptr<TriggerLog> log_;
    std::shared_ptr<NotificationPresenter> presenter_;
    bool isAllowed_ = false;
    bool isRefused_ = false;
    bool bannersOff_ = false;
    std::optional<rt::Date> lastTestAt_;
    bool timeSensitiveOn_ = false;
    bool asked_ = false;
};

}  // namespace zorvel
