#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/World.hpp"
#include "Support/TemporaryFolder.hpp"

namespace zorvel::classic::testing {

// A simulated Mac with one plain 1512-point display, no application menus in the way, and one status item for
// each application named, left to right as given.
struct SimBar {
    explicit SimBar(const std::vector<std::string>& bundles,
                    sim::DragPolicy::Kind policy = sim::DragPolicy::Kind::normal) {
        sim::Scenario scenario;
        scenario.displays.push_back(sim::DisplaySpec{});
        for (const auto& bundle : bundles) {
            sim::ApplicationSpec app;
            app.bundleIdentifier = bundle;
            app.name = bundle;
            sim::StatusItemSpec blueprint;
            blueprint.length = 24;
            blueprint.policy.kind = policy;
            app.items.push_back(blueprint);
            scenario.applications.push_back(app);
        }
        world = sim::World::create(loop, folder.path(), scenario);
        loop.advance(rt::seconds(1));
    }

    std::string bundleOf(platform::ProcessId pid) const {
        auto app = world->applications().byPid(pid);
        return app && app->blueprint.bundleIdentifier ? *app->blueprint.bundleIdentifier : "";
    }

    // Applications' items, left to right.
    std::vector<std::string> order() const {
        std::vector<std::string> bundles;
        for (const auto& placed : world->menuBar().placedItems()) {
            if (!placed.system && placed.owner != world->applications().thisProcess()) {
                bundles.push_back(bundleOf(placed.owner));
            }
        }
        return bundles;
    }

    platform::Rect frameOf(const std::string& bundle) const {
        for (const auto& placed : world->menuBar().placedItems()) {
            if (bundleOf(placed.owner) == bundle) return placed.globalFrame;
        }
        return {};
    }

    platform::Point middleOf(const std::string& bundle) const {
        const auto f = frameOf(bundle);
        return {f.midX(), f.midY()};
    }

    testsupport::TemporaryFolder folder;
    rt::VirtualLoop loop;
    std::shared_ptr<sim::World> world;
};

}  // namespace zorvel::classic::testing
