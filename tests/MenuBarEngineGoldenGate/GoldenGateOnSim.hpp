#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "Os27Mac.hpp"
#include "Runtime/SpawnFor.hpp"
#include "Runtime/TaskSlot.hpp"
#include "Support/EngineServicesOnSim.hpp"
#include "Support/JsonLines.hpp"

namespace goldengatetest {

using zorvel::MenuBarItem;
using zorvel::MenuBarItemID;
using zorvel::Section;
using zorvel::SectionLayout;
using zorvel::goldengate::GoldenGateEngine;

// An OS-27 Mac (Os27Mac.hpp, with the laptop notched like the real one when asked) whose applications each
// show one 24-point item, and the GoldenGate engine on it, on a virtual clock. The bar remembers our six
// items so that they come back, left to right: the always-hidden apps, alwaysHiddenSep, alwaysHiddenFill, the
// hidden apps, hiddenWide, hiddenSep, hiddenFill, the shown apps, the icon, then Control Center.
struct GoldenGateOnSim {

    explicit GoldenGateOnSim(const Lanes& lanes, double secondDisplay = 0, bool notched = false)
        : lanes_(lanes) {
        std::vector<std::string> apps = lanes.always;
        apps.insert(apps.end(), lanes.hidden.begin(), lanes.hidden.end());
        apps.insert(apps.end(), lanes.shown.begin(), lanes.shown.end());
        scenario = os27Mac(apps, secondDisplay);
        if (notched) scenario.displays[0].notch = sim::DisplaySpec::Notch{663, 849};
    }

    // Before launch: the application's item is that long instead of 24 points.
    void setItemLength(const std::string& bundle, double length) {
        for (auto& app : scenario.applications)
            if (app.bundleIdentifier == bundle) app.items.front().length = length;
    }

    // Builds the Mac and the engine, and runs the clock past the launch tuck.
    void launch(SectionLayout layout = {}) {
        world = sim::World::create(loop, home.path(), scenario);
        launcher = std::make_shared<sim::ProcessLauncher>(world);
        rememberGoldenGatePlaces(*world, scenario, lanes_);
        engine = GoldenGateEngine::make(testsupport::engineServices(loop, *world, launcher, systemLog), layout);
        consumer.replace(rt::spawn(loop, consume(engine->itemsStream(), &published)));
        loop.advance(rt::seconds(1));
    }
    void start(const SectionLayout& layout = {}) {
        launch();
        run(engine->apply(layout));
        run(engine->start());
    }
    // Runs the task to its end and lets the items' consumer take what it published.
    void run(rt::Task<void> task) {
        loop.run(std::move(task), rt::seconds(600));
        loop.runUntilIdle();
    }

    static MenuBarItemID idOf(const std::string& bundle) { return MenuBarItemID{bundle, std::nullopt, std::nullopt, 0}; }
    static SectionLayout layoutOf(const Lanes& lanes) {
        SectionLayout layout;
        auto ids = [](const std::vector<std::string>& bundles) {
            std::vector<MenuBarItemID> out;
            for (const auto& bundle : bundles) out.push_back(idOf(bundle));
            return out;
        };
        layout.sections[Section::alwaysHidden] = ids(lanes.always);
        layout.sections[Section::hidden] = ids(lanes.hidden);
        layout.sections[Section::shown] = ids(lanes.shown);
        return layout;
    }
    SectionLayout wanted() const { return layoutOf(lanes_); }

    // One of our own status items by its autosave name ("zorvel-icon-v2", ...); 0 when there is none.
    sim::ItemId ourItem(const std::string& autosaveName) const {
        for (auto id : world->menuBar().itemsOf(world->applications().thisProcess()))
            if (world->menuBar().item(id)->autosaveName == autosaveName) return id;
        return 0;
    }
    // What the agent draws of an application's item on a display.
    sim::ItemVisibility drawn(const std::string& bundle, platform::DisplayId display = 1) const {
        auto pid = world->applications().pidOf(bundle);
        for (const auto& cell : world->menuBarAgent().bar(display)->cells)
            if (pid && cell.owner == *pid) return cell.visibility;
        return sim::ItemVisibility::noWidth;
    }
    bool shows(const std::string& bundle, platform::DisplayId display = 1) const {
        return drawn(bundle, display) == sim::ItemVisibility::visible;
    }
    // Whether the person can reach our icon on the main display's drawn bar: drawn there, or folded behind the
    // chevron, not cut off or under the camera housing.
    bool iconReachable() const {
        const auto icon = ourItem("zorvel-icon-v2");
        for (const auto& cell : world->menuBarAgent().bar(world->displays().mainDisplay()->id)->cells)
            if (cell.item == icon)
                return cell.visibility == sim::ItemVisibility::visible || cell.visibility == sim::ItemVisibility::folded;
        return false;
    }
    bool chevronOn(platform::DisplayId display) const { return world->menuBarAgent().bar(display)->chevron.has_value(); }

    std::vector<rt::json::Value> events(const std::string& kind) const { return log("events.jsonl", kind); }
    std::vector<rt::json::Value> log(const std::string& file, const std::string& kind) const {
        std::vector<rt::json::Value> found;
        for (const auto& line : testsupport::jsonLines(dataFolder() / file))
            if (line.value("kind", "") == kind) found.push_back(line);
        return found;
    }
    std::filesystem::path dataFolder() const { return home.path() / "Library/Application Support/Zorvel"; }

    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    sim::Scenario scenario;
    std::shared_ptr<sim::World> world;
    std::shared_ptr<sim::ProcessLauncher> launcher;
    std::shared_ptr<sim::SystemLog> systemLog = std::make_shared<sim::SystemLog>();
    std::shared_ptr<GoldenGateEngine> engine;
    std::vector<zorvel::MenuBarEngine::ItemList> published;
    rt::TaskSlot consumer;

private:
    static rt::Task<void> consume(rt::Stream<zorvel::MenuBarEngine::ItemList> stream,
                                  std::vector<zorvel::MenuBarEngine::ItemList>* into) {
        while (auto list = co_await stream.next()) into->push_back(*list);
    }

    Lanes lanes_;
};

}  // namespace goldengatetest
