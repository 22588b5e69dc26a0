#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Application.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/TaskScope.hpp"

namespace zorvel {

// Whether the app is a regular application (Dock icon, main menu, a place in the switcher) or a menu-bar agent
// with only its status item. Switching keeps the app's open windows on screen.
class DockPresence {
public:
    DockPresence(std::shared_ptr<platform::Application> application, rt::MainLoop& loop);

    // Building the main menu waits until there is a target for its own actions.
    void setHasMenuTarget(bool hasTarget) { hasMenuTarget_ = hasTarget; }
    void apply(bool showInDock);
    void restore(const std::vector<std::shared_ptr<platform::Window>>& windows, bool activating);

    const std::optional<platform::Menu>& mainMenu() const { return mainMenu_; }

private:
    std::shared_ptr<platform::Application> application_;
    rt::MainLoop& loop_;
    bool hasMenuTarget_ = false;
    std::optional<platform::Menu> mainMenu_;
    rt::TaskScope restores_;
};

}  // namespace zorvel
