#pragma once

#include <optional>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "Platform/Geometry.hpp"

namespace zorvel {

// The panel below the menu bar that lists the hidden items. The app model makes one on first use, not
// visible and without a panel, and decides when it shows and closes.
class SecondaryBarController {
public:
    virtual ~SecondaryBarController() = default;

    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool includesAlwaysHidden() const = 0;

    // Sets includesAlwaysHidden and makes the bar visible; places the panel under the anchor (a fallback
    // place without one), installs the dismiss monitors and writes the state file.
    virtual void show(const std::vector<MenuBarItem>& items, std::optional<platform::Rect> anchor,
                      bool includeAlwaysHidden) = 0;
    // Orders the panel out when there is one.
    virtual void orderOutPanel() = 0;
    virtual void removeDismissMonitors() = 0;
    // "secondary-bar.json": visibility, the always-hidden flag, the panel frame and the listed items' names.
    virtual void writeState(const std::vector<MenuBarItem>& items) = 0;
};

}  // namespace zorvel
