#pragma once

#include <functional>
#include <memory>

#include "Platform/FocusStatusCenter.hpp"
#include "Platform/UrlOpener.hpp"
#include "Runtime/MainLoop.hpp"

namespace zorvel {

// The Focus-status permission: whether a Focus is on can be read only with it. The app model makes one and
// hands it to the monitors, the rule log and the rules pane.
class FocusGate : public std::enable_shared_from_this<FocusGate> {
public:
    static constexpr const char* settingsUrl =
        "x-apple.systempreferences:com.apple.preference.security?Privacy_Focus";

    static std::shared_ptr<FocusGate> create(rt::MainLoop& loop,
                                             std::shared_ptr<platform::FocusStatusCenter> center,
                                             std::shared_ptr<platform::UrlOpener> urls);

    platform::FocusAuthorizationStatus status() const { return status_; }
    // A Focus is on and the permission lets us see it.
    bool isFocused() const;

    // Asks for the permission, or opens System Settings when it was refused.
    void request();
    // Re-reads the permission; the gate learns of changes made in System Settings only this way.
    void refresh();
    static void openSettings(platform::UrlOpener& urls);

    // Called after every answer to a request and after a refresh that saw a change.
    std::function<void()> onChange;
    // Observers of `status`: called only when it really changes.
    std::function<void()> onStatusChanged;

private:
    FocusGate(rt::MainLoop& loop, std::shared_ptr<platform::FocusStatusCenter> center,
              std::shared_ptr<platform::UrlOpener> urls);
    void store(platform::FocusAuthorizationStatus status);

    rt::MainLoop& loop_;
    std::shared_ptr<platform::FocusStatusCenter> center_;
    std::shared_ptr<platform::UrlOpener> urls_;
    platform::FocusAuthorizationStatus status_;
};

}  // namespace zorvel
