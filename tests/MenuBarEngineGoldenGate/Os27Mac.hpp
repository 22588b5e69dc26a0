#pragma once

#include <algorithm>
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
// The lanes of a bar, each left to right, by application.
struct Lanes {
    std::vector<std::string> always;
    std::vector<std::string> hidden;
    std::vector<std::string> shown;
};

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

// The length of the item of the application named, as the scenario makes it.
inline double itemLengthIn(const sim::Scenario& scenario, const std::string& bundle) {
    for (const auto& app : scenario.applications)
        if (app.bundleIdentifier == bundle && !app.items.empty()) return app.items.front().length;
    return 24;
}

// Each of our items comes back right of its left neighbour in the wanted order: its remembered offset is
// how far that neighbour's right edge stands from the bar's right end when the item is seated (our items
// are seated one by one in the order they are made, after every application's).
inline void rememberGoldenGatePlaces(sim::World& world, const sim::Scenario& scenario, const Lanes& lanes) {
    struct Entry {
        std::string name;
        double width;
    };
    const double padding = scenario.menuBar.itemPadding;
    std::vector<Entry> order;
    auto ours = [&](const char* name, double length) { order.push_back({name, length + padding}); };
    auto apps = [&](const std::vector<std::string>& bundles) {
        for (const auto& bundle : bundles) order.push_back({bundle, itemLengthIn(scenario, bundle) + padding});
    };
    apps(lanes.always);
    ours("zorvel-always-hidden-separator-v2", 0);
    ours("zorvel-always-hidden-fill-v1", 2);
    apps(lanes.hidden);
    ours("zorvel-hidden-wide-v1", 0);
    ours("zorvel-hidden-separator-v2", 0);
    ours("zorvel-hidden-fill-v1", 1);
    apps(lanes.shown);
    ours("zorvel-icon-v2", 22);
    const double system = 50 + padding;
    std::vector<std::string> seated = lanes.always;
    seated.insert(seated.end(), lanes.hidden.begin(), lanes.hidden.end());
    seated.insert(seated.end(), lanes.shown.begin(), lanes.shown.end());
    const std::string self = scenario.thisProcess.bundleIdentifier;
    for (const char* name : {"zorvel-icon-v2", "zorvel-hidden-fill-v1", "zorvel-hidden-separator-v2",
                             "zorvel-hidden-wide-v1", "zorvel-always-hidden-fill-v1",
                             "zorvel-always-hidden-separator-v2"}) {
        auto at = std::ranges::find(order, std::string(name), &Entry::name);
        auto isSeated = [&](const Entry& e) { return std::ranges::find(seated, e.name) != seated.end(); };
        auto left = std::find_if(std::make_reverse_iterator(at), order.rend(), isSeated);
        if (left != order.rend()) {
            double offset = system;
            for (auto right = left.base(); right != order.end(); ++right)
                if (isSeated(*right)) offset += right->width;
            world.menuBar().setRememberedPosition(self, name, offset);
        }
        seated.push_back(name);
    }
}

}  // namespace goldengatetest
