#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Event.hpp"
#include "Platform/Image.hpp"
#include "Platform/StatusItemWindow.hpp"

namespace platform {

// The button that draws a status item.
class StatusBarButton {
public:
    using Action = std::function<void(const Event& currentEvent)>;

    virtual ~StatusBarButton() = default;

    virtual std::string title() const = 0;
    virtual void setTitle(std::string title) = 0;
    virtual ImageRef image() const = 0;
    virtual void setImage(ImageRef image) = 0;
    virtual std::string toolTip() const = 0;
    virtual void setToolTip(std::string toolTip) = 0;
    virtual bool isHidden() const = 0;
    virtual void setHidden(bool hidden) = 0;
    // Drawn pressed, as while the item's menu is open.
    virtual bool isHighlighted() const = 0;
    virtual void setHighlighted(bool highlighted) = 0;
    // Runs on the main loop when the item is clicked (left or right button, any modifiers); it gets the event
    // that completed the click, a mouse-up carrying the button and the modifier flags.
    virtual void setAction(Action action) = 0;

    // The window the button sits in; absent until the item is seated on a menu bar.
    virtual std::optional<StatusItemWindow> window() const = 0;
};

}  // namespace platform
