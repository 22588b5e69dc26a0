#pragma once

#include <functional>
#include <string>

#include "Platform/Geometry.hpp"

namespace platform {

// One window of this app as the application orders it.
class Window {
public:
    virtual ~Window() = default;

    virtual std::string title() const = 0;
    virtual bool isVisible() const = 0;
    // Whether the window can take the keyboard (panels of the menu bar and pop-ups cannot).
    virtual bool canBecomeKey() const = 0;
    virtual bool isMiniaturized() const = 0;
    // Brings the window to the front even while another application is active.
    virtual void orderFrontRegardless() = 0;
    virtual void makeKeyAndOrderFront() = 0;

    // The window that takes the keyboard, and the app's main window (the key one, unless a panel is key).
    virtual bool isKeyWindow() const = 0;
    virtual bool isMainWindow() const = 0;

    virtual bool isFullScreen() const = 0;
    // Leaves full screen; `then` runs on the main loop once the window has left it.
    virtual void leaveFullScreen(std::function<void()> then) = 0;
    // Back from the zoomed (filling) frame to the one the person gave it; nothing when not zoomed.
    virtual void unzoom() = 0;
    virtual void deminiaturize() = 0;
    // The size of the content, without the title bar.
    virtual void setContentSize(Size size) = 0;
    // Centres the window on the main display.
    virtual void center() = 0;
};

}  // namespace platform
