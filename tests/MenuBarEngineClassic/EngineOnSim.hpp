#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BarFixture.hpp"
#include "ClassicOnWorld.hpp"
#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/World.hpp"
#include "Support/JsonLines.hpp"
#include "Support/TemporaryFolder.hpp"

namespace zorvel::classic::testing {

// The Classic engine on a simulated Mac whose bar holds one item per application, in the order given, 24
// points long unless `lengths` says otherwise. The engine's own items come back where the bar remembers them:
// the always-hidden separator left of the `shown + hidden` rightmost items, the hidden separator left of the
// `shown` rightmost ones, the icon rightmost.
struct EngineOnSim {
    static constexpr double itemWidth = 24;
    // Points between neighbours, about what a real bar leaves.
    static constexpr double spacing = 8;

    // `adjust` may stand a service of its own in for the simulated Mac's before the engine is made.
    EngineOnSim(const std::vector<std::string>& bundles, std::size_t shown, std::size_t hidden,
                std::vector<std::string> arguments = {},
                const std::function<void(EngineServices&)>& adjust = {}, sim::DisplaySpec display = {},
                const std::map<std::string, double>& lengths = {}) {
        auto lengthOf = [&](const std::string& bundle) {
            const auto length = lengths.find(bundle);
            return length == lengths.end() ? itemWidth : length->second;
        };
        sim::Scenario scenario;
        scenario.displays.push_back(std::move(display));
        scenario.thisProcess.arguments = std::move(arguments);
        scenario.menuBar.itemSpacing = spacing;
        for (const auto& bundle : bundles)
            scenario.applications.push_back(application(bundle, sim::DragPolicy::Kind::normal, lengthOf(bundle)));
        world = sim::World::create(loop, folder.path(), scenario);
        const std::string self = scenario.thisProcess.bundleIdentifier;
        world->menuBar().setRememberedPosition(self, "zorvel-icon-v2", 0);
        // How far from the bar's right end the `count` rightmost items reach.
        auto rightmost = [&](std::size_t count) {
            double room = 0;
            for (std::size_t i = bundles.size() - std::min(count, bundles.size()); i < bundles.size(); ++i)
                room += lengthOf(bundles[i]) + spacing;
            return room;
        };
        world->menuBar().setRememberedPosition(self, "zorvel-hidden-separator-v2", rightmost(shown));
        world->menuBar().setRememberedPosition(self, "zorvel-always-hidden-separator-v2",
                                               rightmost(shown + hidden));
        auto services = testsupport::engineServices(loop, *world);
        if (adjust) adjust(services);
        engine = ClassicEngine::make(std::move(services), SectionLayout{});
        loop.advance(rt::seconds(0.5));
    }

    static sim::ApplicationSpec application(const std::string& bundle,
                                            sim::DragPolicy::Kind policy = sim::DragPolicy::Kind::normal,
                                            double length = itemWidth) {
        sim::ApplicationSpec app;
        app.bundleIdentifier = bundle;
        app.name = bundle;
        sim::StatusItemSpec blueprint;
        blueprint.length = length;
        blueprint.policy.kind = policy;
        app.items.push_back(blueprint);
        return app;
    }

    static MenuBarItemID idOf(const std::string& bundle) { return item(bundle); }

    static SectionLayout layout(const std::vector<std::string>& shown, const std::vector<std::string>& hidden,
                                const std::vector<std::string>& alwaysHidden) {
        auto ids = [](const std::vector<std::string>& bundles) {
            std::vector<MenuBarItemID> out;
            for (const auto& b : bundles) out.push_back(item(b));
            return out;
        };
        return layoutOf(ids(shown), ids(hidden), ids(alwaysHidden));
    }

    void run(rt::Task<void> task) { loop.run(std::move(task), rt::seconds(600)); }

    void start(const SectionLayout& wanted) {
        engine->setReorderEnabled(true);
        run(engine->apply(wanted));
        run(engine->start());
    }

    // The whole bar, left to right: bundle identifiers, "|" for the always-hidden separator, "||" for the
    // hidden one and "@" for the icon.
    std::vector<std::string> bar() const {
        std::vector<std::string> out;
        const auto self = world->applications().thisProcess();
        for (const auto& placed : world->menuBar().placedItems()) {
            if (placed.owner == self) {
                const auto name = world->menuBar().item(placed.id)->autosaveName;
                out.push_back(name == "zorvel-icon-v2"               ? "@"
                              : name == "zorvel-hidden-separator-v2" ? "||"
                                                                     : "|");
            } else if (auto app = world->applications().byPid(placed.owner)) {
                out.push_back(app->blueprint.bundleIdentifier.value_or(""));
            }
        }
        return out;
    }

    std::filesystem::path dataFile(const std::string& name) const {
        return platform::zorvelDataFolder(*world->fileLocations()) / name;
    }

    rt::json::Value snapshot(const std::string& name) const {
        return rt::json::parse(rt::files::read(dataFile(name)).value_or("null"));
    }

    std::vector<rt::json::Value> lines(const std::string& name) const {
        return testsupport::jsonLines(dataFile(name));
    }

    std::vector<rt::json::Value> linesWith(const std::string& file, const std::string& key,
                                           const std::string& value) const {
        std::vector<rt::json::Value> out;
        for (auto& line : lines(file)) {
            if (line.value(key, "") == value) out.push_back(line);
        }
        return out;
    }

    // Every list the engine published since the last call.
    std::vector<MenuBarEngine::ItemList> takePublished() {
        std::vector<MenuBarEngine::ItemList> lists;
        loop.run([](EngineOnSim* mac, std::vector<MenuBarEngine::ItemList>* out) -> rt::Task<void> {
            auto stream = mac->engine->itemsStream();
            while (stream.buffered() > 0) {
                if (auto list = co_await stream.next()) out->push_back(std::move(*list));
            }
        }(this, &lists));
        return lists;
    }

    // The person presses a key every 0.5 s for the given time, from now on.
    void keepTyping(double seconds) {
        for (double at = 0; at < seconds; at += 0.5) {
            loop.schedule(rt::seconds(at), [weak = world->weak()] {
                if (auto w = weak.lock()) w->person().pressKey(0);
            });
        }
    }

    void setPolicy(const std::string& bundle, sim::DragPolicy::Kind kind) {
        auto pid = world->applications().pidOf(bundle);
        for (auto id : world->menuBar().itemsOf(*pid)) {
            world->menuBar().withItem(id, [&](sim::BarItem& item) { item.blueprint.policy.kind = kind; });
        }
    }

    testsupport::TemporaryFolder folder;
    rt::VirtualLoop loop;
    std::shared_ptr<sim::World> world;
    std::shared_ptr<ClassicEngine> engine;
};

}  // namespace zorvel::classic::testing
