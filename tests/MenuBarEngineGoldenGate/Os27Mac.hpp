#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/World.hpp"
#include "Support/TemporaryFolder.hpp"

namespace goldengatetest {

// An OS-27 Mac: one 1512 x 982 display whose frontmost application's menus end at 504 (cut line 144), with
// one 24-point item for each application named, left to right, and the system's Control Center (50) rightmost.
// A `secondDisplay` width adds a display that wide right of it, top-aligned.
inline sim::Scenario os27Mac(const std::vector<std::string>& bundles, double secondDisplay = 0) {
    sim::Scenario s;
    sim::DisplaySpec laptop;
    laptop.id = 1;
    laptop.name = "Laptop";
    laptop.menuBarThickness = 37;
    s.displays.push_back(laptop);
    if (secondDisplay > 0) {
        sim::DisplaySpec side;
        side.id = 2;
        side.name = "Side";
        side.frame = platform::Rect::make(1512, 382, secondDisplay, 600);
        s.displays.push_back(side);
    }
    s.thisProcess.osVersion = {27, 0, 0};
    sim::ApplicationSpec front;
    front.bundleIdentifier = "com.front";
    front.activationPolicy = platform::ActivationPolicy::regular;
    front.frontmost = true;
    front.menuWidths = {100, 60, 300};
    s.applications.push_back(front);
    for (const auto& bundle : bundles) {
        sim::ApplicationSpec app;
        app.bundleIdentifier = bundle;
        app.name = bundle;
        sim::StatusItemSpec item;
        item.length = 24;
        app.items.push_back(item);
        s.applications.push_back(app);
    }
    sim::ApplicationSpec controlCenter;
    controlCenter.bundleIdentifier = "com.apple.controlcenter";
    controlCenter.name = "Control Center";
    controlCenter.system = true;
    sim::StatusItemSpec clock;
    clock.length = 50;
    controlCenter.items.push_back(clock);
    s.applications.push_back(controlCenter);
    return s;
}

}  // namespace goldengatetest
