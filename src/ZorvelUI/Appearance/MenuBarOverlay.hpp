#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/BorderlessWindows.hpp"
#include "Platform/Screens.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/TaskSlot.hpp"
#include "ZorvelUI/AppearanceOverlayController.hpp"

namespace zorvel {

// The look drawn over every screen's menu bar: one click-through window per screen, made anew at each apply.
// A change of displays rebuilds the windows with the last look applied, once per burst of notifications.
// Main loop only.
class MenuBarOverlay final : public AppearanceOverlayController, public std::enable_shared_from_this<MenuBarOverlay> {
public:
    // `darkAppearance` tells whether the system draws dark, for the edge line's label colour.
    static std::shared_ptr<MenuBarOverlay> make(rt::MainLoop& loop, std::shared_ptr<platform::Screens> screens,
                                                std::shared_ptr<platform::BorderlessWindows> windows,
                                                std::function<bool()> darkAppearance);

    void apply(const Appearance& appearance) override;

    std::size_t windowCount() const { return windows_.size(); }

private:
    MenuBarOverlay(rt::MainLoop& loop, std::shared_ptr<platform::Screens> screens,
                   std::shared_ptr<platform::BorderlessWindows> windows, std::function<bool()> darkAppearance);

    void tearDown();
    void build();

    rt::MainLoop& loop_;
    std::shared_ptr<platform::Screens> screens_;
    std::shared_ptr<platform::BorderlessWindows> factory_;
    std::function<bool()> darkAppearance_;
    std::optional<Appearance> look_;
    std::vector<std::unique_ptr<platform::BorderlessWindow>> windows_;
    platform::Subscription screensChanged_;
    rt::TaskSlot pendingRebuild_;
};

}  // namespace zorvel
