// How fast a tuck hides, read from the simulated Mac rather than from the engines: virtual seconds from a
// tuck request until no item of the hidden or always-hidden lane is drawn on any display, on one to three
// displays, the Classic engine (OS 26, its bar on the main display) beside the GoldenGate one (OS 27, a bar
// drawn per display), and GoldenGate again with the laptop's bar leaking one cell it should cut: beside a second
// display the chain pushes that cell off the laptop, alone it cannot, and the engine says hiding is blocked.
// Then seating: the drags a seating run makes per spacer out of its seat, and the seconds until it has tucked
// "seated". A row that neither hides nor is told blocked, or does not seat, gives a wrong result.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MenuBarEngineClassic/EngineOnSim.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateOnSim.hpp"
#include "Runtime/Spawn.hpp"
#include "Sim/MenuBarAgent.hpp"
#include "WrongResult.hpp"

namespace {

using goldengatetest::GoldenGateOnSim;
using goldengatetest::Lanes;
using zorvel::classic::testing::EngineOnSim;

const Lanes lanes{{"com.a1", "com.a2"},
                  {"com.h1", "com.h2", "com.h3", "com.h4", "com.h5", "com.h6"},
                  {"com.s1", "com.s2", "com.s3"}};
constexpr auto step = rt::milliseconds(10);
constexpr auto giveUpAfter = rt::seconds(60);

std::vector<std::string> hiddenBundles() {
    std::vector<std::string> out = lanes.always;
    out.insert(out.end(), lanes.hidden.begin(), lanes.hidden.end());
    return out;
}

std::set<platform::ProcessId> pidsOf(const sim::World& world, const std::vector<std::string>& bundles) {
    std::set<platform::ProcessId> pids;
    for (const auto& bundle : bundles)
        if (auto pid = world.applications().pidOf(bundle)) pids.insert(*pid);
    return pids;
}

bool onDisplay(const platform::Rect& frame, const platform::Rect& display) {
    return frame.maxX() > display.minX() && frame.minX() < display.maxX();
}

// Whether the agent draws any of those owners' items within its display on some bar.
bool agentDrawsAny(const sim::World& world, const std::set<platform::ProcessId>& owners) {
    for (const auto& bar : world.menuBarAgent().bars())
        for (const auto& cell : bar.cells)
            if (cell.visibility == sim::ItemVisibility::visible && owners.contains(cell.owner) &&
                onDisplay(cell.frame, bar.display.frame))
                return true;
    return false;
}

// Whether the main display's bar shows any of those owners' items (the bar before OS 27).
bool barShowsAny(const sim::World& world, const std::set<platform::ProcessId>& owners) {
    return std::ranges::any_of(world.menuBar().placedItems(), [&](const sim::PlacedItem& placed) {
        return placed.visibility == sim::ItemVisibility::visible && owners.contains(placed.owner);
    });
}

// Requests the tuck and moves the clock in small steps until `stillDrawn` is false. A bar that goes on
// drawing hidden items is a wrong result unless the engine says that hiding is blocked (`blocked`): what
// the engine cannot hide, it tells the person about.
template <typename Loop, typename Drawn, typename Blocked>
void timeUntilHidden(benchmark::State& state, Loop& loop, rt::Task<void> tuck, const Drawn& stillDrawn,
                     const Blocked& blocked) {
    const auto begun = loop.now();
    auto request = rt::spawn(loop, std::move(tuck));
    loop.runUntilIdle();
    std::optional<double> blockedAfter;
    while (stillDrawn() && loop.now() - begun < giveUpAfter) {
        loop.advance(step);
        if (!blockedAfter && blocked()) blockedAfter = rt::toSeconds(loop.now() - begun);
    }
    const bool hidden = !stillDrawn();
    state.counters["virtualSeconds"] = hidden ? rt::toSeconds(loop.now() - begun) : 0;
    state.counters["hidden"] = hidden ? 1 : 0;
    state.counters["blockedAfter"] = blockedAfter.value_or(0);
    if (!hidden && blockedAfter && blocked()) state.SetLabel("still drawn after 60 s, hiding blocked");
    else if (!hidden) benchsupport::wrongResult(state, "still drawn after 60 s");
    loop.advance(rt::seconds(2));
}

sim::DisplaySpec extraDisplay(int index) {
    sim::DisplaySpec display;
    display.id = index == 2 ? 2 : 3;
    display.name = index == 2 ? "Side" : "Left";
    display.frame = index == 2 ? platform::Rect::make(1512, 382, 1440, 600) : platform::Rect::make(-1280, 182, 1280, 800);
    return display;
}

void ClassicTuckUntilHidden(benchmark::State& state) {
    const auto displays = state.range(0);
    for (auto _ : state) {
        std::vector<std::string> bar = hiddenBundles();
        bar.insert(bar.end(), lanes.shown.begin(), lanes.shown.end());
        EngineOnSim mac(bar, lanes.shown.size(), lanes.hidden.size());
        for (int index = 2; index <= displays; ++index) mac.world->displays().add(extraDisplay(index));
        mac.start(EngineOnSim::layout(lanes.shown, lanes.hidden, lanes.always));
        mac.run(mac.engine->setHiddenRevealed(true, false, false));
        mac.loop.advance(rt::seconds(2));
        const auto hidden = pidsOf(*mac.world, hiddenBundles());
        timeUntilHidden(state, mac.loop, mac.engine->setHiddenRevealed(false, false, false),
                        [&] { return barShowsAny(*mac.world, hidden); },
                        [&] { return mac.engine->hidingBlocked().has_value(); });
    }
}

// `leak`: the laptop's bar keeps drawing the rightmost cell it should cut.
void GoldenGateTuckUntilHidden(benchmark::State& state) {
    const auto displays = state.range(0);
    const bool leak = state.range(1) != 0;
    for (auto _ : state) {
        GoldenGateOnSim mac(lanes, displays > 1 ? 1440 : 0);
        if (displays > 2) mac.scenario.displays.push_back(extraDisplay(3));
        mac.start(mac.wanted());
        mac.run(mac.engine->setHiddenRevealed(true, false, "bench", false));
        mac.loop.advance(rt::seconds(2));
        if (leak) {
            sim::AgentFaults faults;
            faults.leakedCells = {{1, 1}};
            mac.world->setAgentFaults(faults);
            mac.loop.advance(rt::seconds(0.5));
        }
        const auto hidden = pidsOf(*mac.world, hiddenBundles());
        timeUntilHidden(state, mac.loop, mac.engine->setHiddenRevealed(false, false, "bench", false),
                        [&] { return agentDrawsAny(*mac.world, hidden); },
                        [&] { return mac.engine->hidingBlocked().has_value(); });
        state.counters["tuckChecks"] = static_cast<double>(mac.events("tuck-check").size());
    }
}

BENCHMARK(ClassicTuckUntilHidden)->DenseRange(1, 3)->ArgName("displays")->Iterations(1);
BENCHMARK(GoldenGateTuckUntilHidden)
    ->ArgsProduct({{1, 2, 3}, {0}})
    ->ArgsProduct({{1, 2}, {1}})
    ->ArgNames({"displays", "leak"})
    ->Iterations(1);

// Our status items by the order the bench drags them out of their seats.
constexpr const char* outOfSeatOrder[] = {"zorvel-hidden-separator-v2", "zorvel-always-hidden-separator-v2",
                                          "zorvel-hidden-wide-v1"};

// With everything shown (where our spacers' seats are read), the person drops `count` spacers among the shown
// items; one seating run puts them back.
void GoldenGateSeating(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        GoldenGateOnSim mac(lanes);
        mac.start(mac.wanted());
        mac.run(mac.engine->setHiddenRevealed(true, true, "bench", false));
        mac.loop.advance(rt::seconds(1));
        auto& bar = mac.world->menuBar();
        for (std::size_t i = 0; i < count; ++i) {
            const auto s2 = bar.placed(bar.itemsOf(*mac.world->applications().pidOf("com.s2")).front());
            bar.moveItem(mac.ourItem(outOfSeatOrder[i]), {s2->frame.midX() + 1, 10});
            mac.loop.advance(rt::seconds(1));
        }
        const auto begun = mac.loop.now();
        mac.run(mac.engine->seatSpacers("bench", false));
        const auto seconds = rt::toSeconds(mac.loop.now() - begun);
        const auto runs = mac.log("reconcile-log.jsonl", "seat-spacers");
        const bool seated = !runs.empty() && runs.back().value("chainsWhole", false) &&
                            mac.events("tuck").back().value("reason", "") == "seated";
        const auto drags = runs.empty() ? 0.0 : static_cast<double>(runs.back()["moves"].size());
        state.counters["outOfSeat"] = static_cast<double>(count);
        state.counters["drags"] = drags;
        state.counters["dragsPerSpacer"] = drags / static_cast<double>(count);
        state.counters["secondsToSeated"] = seated ? seconds : 0;
        state.counters["seated"] = seated ? 1 : 0;
        if (!seated) benchsupport::wrongResult(state, "not seated");
    }
}

BENCHMARK(GoldenGateSeating)->DenseRange(1, 3)->ArgName("spacers")->Iterations(1);

}  // namespace
