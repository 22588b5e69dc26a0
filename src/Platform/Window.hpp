#pragma once

#include <string>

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
};

}  // namespace platform
