#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClassicOnWorld.hpp"
#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/World.hpp"
#include "Support/JsonLines.hpp"
#include "Support/TemporaryFolder.hpp"

namespace classictest {

using zorvel::MenuBarItem;
using zorvel::Section;
using zorvel::classic::ClassicEngine;

inline constexpr const char* ownBundle = "app.zorvel.Zorvel";

// The identity of a bundle's item, by its title where it has one.
inline zorvel::MenuBarItemID idOf(std::string bundle, std::optional<std::string> title = std::nullopt,
                                  std::int64_t ordinal = 0) {
    return {std::move(bundle), std::nullopt, std::move(title), ordinal};
}

inline sim::StatusItemSpec item(double length, std::string description) {
    sim::StatusItemSpec blueprint;
    blueprint.length = length;
    blueprint.description = std::move(description);
    return blueprint;
}

inline sim::ApplicationSpec app(std::string bundle, std::vector<sim::StatusItemSpec> items) {
    sim::ApplicationSpec blueprint;
    blueprint.bundleIdentifier = bundle;
    blueprint.name = bundle.substr(bundle.rfind('.') + 1);
    blueprint.items = std::move(items);
    return blueprint;
}

// The bundle identifiers of a layout's lane, in order.
inline std::vector<std::string> lane(const zorvel::SectionLayout& layout, Section section) {
    std::vector<std::string> bundles;
    for (const auto& id : layout.ids(section)) bundles.push_back(id.bundleID);
    return bundles;
}

// A 1512-point display with Control Center's 100-point clock at the right end and four 28-point items left of
// it, left to right "com.a.A" to "com.d.D", standing with no gap between them (a Mac stands them 16 apart) so that
// the places our items are remembered at stay plain sums of lengths.
inline sim::Scenario fourItemBar() {
    sim::Scenario s;
    s.menuBar.itemSpacing = 0;
    sim::DisplaySpec display;
    display.frame = platform::Rect::make(0, 0, 1512, 982);
    s.displays.push_back(display);
    s.applications = {app("com.a.A", {item(28, "A")}), app("com.b.B", {item(28, "B")}),
                      app("com.c.C", {item(28, "C")}), app("com.d.D", {item(28, "D")})};
    auto clock = app("com.apple.controlcenter", {item(100, "Clock")});
    clock.system = true;
    s.applications.push_back(clock);
    return s;
}

// Where the bar shows an application's first item, in global display space.
inline std::optional<sim::PlacedItem> placedOf(const sim::World& world, const std::string& key) {
    auto pid = world.applications().pidOf(key);
    if (!pid) return std::nullopt;
    auto ids = world.menuBar().itemsOf(*pid);
    if (ids.empty()) return std::nullopt;
    return world.menuBar().placed(ids.front());
}
inline bool visible(const sim::World& world, const std::string& key) {
    auto placed = placedOf(world, key);
    return placed && placed->visibility == sim::ItemVisibility::visible;
}

// A simulated Mac and the engine on it, on a virtual clock. With `remembered`, our three items come back
// where they were last time: the always-hidden separator right of A, the hidden one right of B and the icon
// right of D (offsets of their right edges from the bar's right end).
struct SimulatedBar {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    std::shared_ptr<sim::World> world;
    std::shared_ptr<ClassicEngine> engine;
    std::vector<std::vector<MenuBarItem>> published;
    std::vector<zorvel::SectionLayout> reportedLayouts;
    std::vector<std::optional<zorvel::HidingBlockedReason>> blocks;
    int tuckRefusals = 0;

    explicit SimulatedBar(const sim::Scenario& scenario = fourItemBar(), zorvel::SectionLayout layout = {},
                          bool remembered = true, double iconOffset = 100) {
        world = sim::World::create(loop, home.path(), scenario);
        if (remembered) rememberOwnItems(*world, iconOffset);
        engine = ClassicEngine::make(testsupport::engineServices(loop, *world), {});
        engine->setOnLayoutChanged([this](const zorvel::SectionLayout& l) { reportedLayouts.push_back(l); });
        engine->setOnHidingBlockedChanged([this](auto reason) { blocks.push_back(reason); });
        engine->setOnTuckRefused([this] { ++tuckRefusals; });
        if (!(layout == zorvel::SectionLayout{})) loop.run(engine->apply(layout));
    }
    ~SimulatedBar() {
        engine.reset();
        loop.runUntilIdle();
    }

    void start() {
        loop.run(engine->start());
        drain();
    }
    // Takes every list the engine published so far.
    void drain() {
        loop.run([](SimulatedBar* bar) -> rt::Task<void> {
            auto stream = bar->engine->itemsStream();
            while (stream.buffered() > 0) {
                auto list = co_await stream.next();
                if (list) bar->published.push_back(std::move(*list));
            }
        }(this));
    }
    void advance(double seconds) {
        loop.advance(rt::seconds(seconds));
        drain();
    }

    std::filesystem::path dataFile(const std::string& name) const {
        return home.path() / "Library/Application Support/Zorvel" / name;
    }
    // Every line of "events.jsonl" as JSON.
    std::vector<rt::json::Value> events(const std::string& file = "events.jsonl") const {
        return testsupport::jsonLines(dataFile(file));
    }
    std::vector<rt::json::Value> eventsOfKind(const std::string& kind,
                                              const std::string& file = "events.jsonl") const {
        std::vector<rt::json::Value> matching;
        for (auto& line : events(file))
            if (line.value("kind", "") == kind) matching.push_back(line);
        return matching;
    }

    std::optional<sim::PlacedItem> placedOf(const std::string& key) const {
        return classictest::placedOf(*world, key);
    }
    bool visible(const std::string& key) const { return classictest::visible(*world, key); }
    const MenuBarItem* publishedItem(const std::string& bundle) const {
        if (published.empty()) return nullptr;
        for (const auto& item : published.back())
            if (item.id.bundleID == bundle) return &item;
        return nullptr;
    }
};

}  // namespace classictest
