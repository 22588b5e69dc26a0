#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Menu.hpp"
#include "Platform/RunningApplication.hpp"
#include "Platform/Subscription.hpp"
#include "Platform/Window.hpp"

namespace platform {

// This process as an application: its place in the Dock and the application switcher, its main menu and its
// windows. Main loop only.
class Application {
public:
    virtual ~Application() = default;

    virtual ActivationPolicy activationPolicy() const = 0;
    virtual void setActivationPolicy(ActivationPolicy policy) = 0;

    // The menu bar's menus while this app is frontmost; none while it is an agent.
    virtual const std::optional<Menu>& mainMenu() const = 0;
    virtual void setMainMenu(std::optional<Menu> menu) = 0;

    virtual bool isHidden() const = 0;
    // Whether one of the app's menus is open or the mouse is tracking a control or a drag (the event loop
    // runs in its event-tracking mode).
    virtual bool isTrackingEvents() const = 0;
    virtual void unhide() = 0;
    // Asks to make this app the active one. Only a request: the system may refuse it (the person is busy in
    // another app), so look at isActive() afterwards instead of assuming it.
    virtual void activate() = 0;
    virtual bool isActive() const = 0;
    // Asks the app to quit; the owner of the event loop ends it.
    virtual void terminate() = 0;

    // The app's windows in the application's window order.
    virtual std::vector<std::shared_ptr<Window>> windows() const = 0;

    // Each callback runs on the main loop: the app became the active one; it stopped being the active one; a
    // window of the app is about to close.
    virtual Subscription onDidBecomeActive(std::function<void()> callback) = 0;
    virtual Subscription onResignActive(std::function<void()> callback) = 0;
    virtual Subscription onWindowWillClose(std::function<void()> callback) = 0;
};

}  // namespace platform
