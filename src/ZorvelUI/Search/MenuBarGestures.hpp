#pragma once

#include <memory>
#include <optional>

#include "Platform/GlobalEventMonitors.hpp"
#include "Platform/RunningApplication.hpp"
#include "Platform/Screens.hpp"
#include "Runtime/MainLoop.hpp"
#include "ZorvelUI/RevealGestures.hpp"

namespace zorvel {

class AppModel;

// Hover and scroll over the menu bar, watched through global monitors. Resting the pointer in a display's
// menu-bar strip reveals the hidden lane after a dwell; a turn of the wheel there toggles it, at most once per
// half second. Input this process synthesized itself (an engine's drags and clicks) is not the person's and
// is ignored. Main loop only.
class MenuBarGestures final : public RevealGestures, public std::enable_shared_from_this<MenuBarGestures> {
public:
    static constexpr rt::Duration dwell = rt::milliseconds(250);
    static constexpr rt::Duration scrollQuiet = rt::milliseconds(500);

    struct Services {
        rt::MainLoop* loop = nullptr;
        std::shared_ptr<platform::GlobalEventMonitors> monitors;
        std::shared_ptr<platform::Screens> screens;
        // This process: the events it posted are left out.
        platform::ProcessId self = 0;
    };

    static std::shared_ptr<MenuBarGestures> make(Services services, std::weak_ptr<AppModel> model);
    ~MenuBarGestures() override = default;

    void update(bool hover, bool scroll) override;

    bool hoverArmed() const { return hoverArmed_; }

private:
    MenuBarGestures(Services services, std::weak_ptr<AppModel> model);

    bool pointerInStrip() const;
    void pointerMoved();
    void dwellEnded();
    void scrolled();
    std::optional<platform::MonitorHandle> watch(platform::EventMask mask, void (MenuBarGestures::*handler)());

    Services services_;
    std::weak_ptr<AppModel> model_;
    std::optional<platform::MonitorHandle> moveMonitor_;
    std::optional<platform::MonitorHandle> scrollMonitor_;
    bool hoverArmed_ = false;
    std::optional<rt::MonoTime> lastScrollToggle_;
};

}  // namespace zorvel
