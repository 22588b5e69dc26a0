#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Sim/Focus.hpp"
#include "Sim/HotKeyRegistry.hpp"
#include "Sim/PowerSources.hpp"
#include "Sim/WiFi.hpp"
#include "Sim/World.hpp"

namespace simdesktop {

// The simulated Mac the desktop window draws and drives.
struct DesktopServices {
    std::shared_ptr<sim::World> world;
    std::shared_ptr<sim::HotKeyRegistry> hotKeys;
    std::shared_ptr<sim::PowerSources> power;
    std::shared_ptr<sim::WiFi> wifi;
    std::shared_ptr<sim::Focus> focus;
    // An address typed in the window: the Mac opens it (the app's URLs reach the app).
    std::function<void(const std::string& url)> openUrl;
};

}  // namespace simdesktop
