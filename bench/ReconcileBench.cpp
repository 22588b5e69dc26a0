// Reconcile runs of both engines (and of GoldenGate with its drags batched) on simulated bars of 8 to 64
// movable items in random orders (fixed seeds), one 3024-pt display, in one table: how many drags they take
// against the fewest possible (items minus the longest run already in order), how long in virtual time until
// the bar has settled against that many drags at the standard gesture's quickest, and how many passes and runs
// that took. A row that does not settle says why.
//
// Real status items differ in width: item n is 22, 18, 26 or 20 pt long (n mod 4), the same items on both
// engines. The OS-27 bar draws each 16 pt wider than its length and has 2520 pt right of the menus, of which
// the icon and Control Center take 104: 64 items (2400 pt) fit it tucked, with 16 to spare. The reveal for
// dragging adds our five spacers at their draggable widths (180 pt), which overflows the bar from 60 items
// (2250 pt) on. GoldenGate then sorts in the parts of the bar it can draw: at 60 the bar folds the left end
// of the always-hidden chain, which the run leaves tucked; at 64 it folds the hidden chain too, and the run
// sorts the shown lane alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MenuBarEngine/LongestIncreasingRun.hpp"
#include "MenuBarEngine/MoveCoordinator.hpp"
#include "MenuBarEngineClassic/EngineOnSim.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateOnSim.hpp"
#include "Runtime/Random.hpp"
#include "WrongResult.hpp"

namespace {

using zorvel::classic::testing::EngineOnSim;
using goldengatetest::GoldenGateOnSim;

constexpr int maxRuns = 40;
constexpr auto runRecord = "last-reconcile.json";
constexpr double displayWidth = 3024;

struct RunOutcome {
    double drags = 0;
    double passes = 0;
    bool settled = false;
    std::string why;  // of a run that did not settle: why it stopped, or what it left and why
};

std::string whyNotSettled(const rt::json::Value& run) {
    if (run.contains("aborted")) return run["aborted"].get<std::string>();
    if (!run.contains("skipped") || run["skipped"].empty()) return "";
    const auto& first = run["skipped"][0];
    const auto count = run["skipped"].size();
    return (count == 1 ? "" : std::to_string(count) + " items left, the first ") + first.value("what", "") + ": " +
           first.value("skipped", "");
}

// What the last run recorded; none when it wrote no record (it gave up before dragging).
std::optional<RunOutcome> lastRun(const std::filesystem::path& record) {
    try {
        const auto run = rt::json::parse(rt::files::read(record).value_or("null"));
        return RunOutcome{run.at("timing").at("drags").get<double>(), run.at("passes").get<double>(),
                          run.at("settled").get<bool>(), whyNotSettled(run)};
    } catch (const rt::json::Value::exception&) {
        return std::nullopt;
    }
}

// One engine on a Mac whose bar shows `onBar` while the stored layout wants `wanted`, all in the shown lane.
struct Bench {
    rt::VirtualLoop* loop;
    std::filesystem::path record;
    std::function<void()> reconcile;
};

struct Totals {
    double drags = 0, passes = 0, seconds = 0;
    int runs = 0;
    bool settled = false;
    std::string why;
};

Totals runUntilSettled(const Bench& bench) {
    Totals totals;
    const auto begun = bench.loop->now();
    while (!totals.settled && totals.runs < maxRuns) {
        // Gone first, so a run that writes none is not read as the one before.
        std::filesystem::remove(bench.record);
        bench.reconcile();
        ++totals.runs;
        const auto outcome = lastRun(bench.record);
        if (!outcome) break;
        totals.drags += outcome->drags;
        totals.passes += outcome->passes;
        totals.settled = outcome->settled;
        totals.why = outcome->why;
        // A run that drags nothing leaves the bar as the next one finds it.
        if (outcome->drags == 0) break;
    }
    totals.seconds = rt::toSeconds(bench.loop->now() - begun);
    return totals;
}

// The length of each application's item, by bundle identifier.
using Lengths = std::map<std::string, double>;

Totals onClassic(const std::vector<std::string>& onBar, const std::vector<std::string>& wanted,
                 const Lengths& lengths) {
    sim::DisplaySpec display;
    display.frame = platform::Rect::make(0, 0, displayWidth, display.frame.height());
    EngineOnSim mac(onBar, onBar.size(), 0, {}, {}, display, lengths);
    mac.start(EngineOnSim::layout(wanted, {}, {}));
    return runUntilSettled({&mac.loop, mac.dataFile(runRecord),
                            [&] { mac.run(mac.engine->reconcileMenuBar("bench")); }});
}

Totals onGoldenGate(const std::vector<std::string>& onBar, const std::vector<std::string>& wanted,
                    const Lengths& lengths, bool batched) {
    GoldenGateOnSim mac({{}, {}, onBar});
    mac.scenario.displays[0].frame = platform::Rect::make(0, 0, displayWidth, mac.scenario.displays[0].frame.height());
    for (const auto& [bundle, length] : lengths) mac.setItemLength(bundle, length);
    mac.start(GoldenGateOnSim::layoutOf({{}, {}, wanted}));
    mac.engine->setReorderEnabled(true);
    mac.engine->setBatchExecutionEnabled(batched);
    return runUntilSettled({&mac.loop, mac.dataFolder() / runRecord,
                            [&] { mac.run(mac.engine->reconcileMenuBar("bench")); }});
}

void reconcileRandomBar(benchmark::State& state) {
    enum Engine : std::int64_t { classic, goldenGate, goldenGateBatched };
    const auto engine = static_cast<Engine>(state.range(0));
    const auto count = static_cast<std::size_t>(state.range(1));
    const auto seed = static_cast<unsigned>(state.range(2));
    constexpr double itemLengths[] = {22, 18, 26, 20};
    std::vector<std::string> wanted;
    Lengths lengths;
    for (std::size_t i = 0; i < count; ++i) {
        wanted.push_back("com.item" + std::to_string(100 + i));
        lengths[wanted.back()] = itemLengths[i % std::size(itemLengths)];
    }
    std::vector<std::string> onBar = wanted;
    rt::Random(seed).shuffle(onBar);

    std::vector<double> ranks;
    for (const auto& bundle : onBar)
        ranks.push_back(static_cast<double>(std::find(wanted.begin(), wanted.end(), bundle) - wanted.begin()));
    const auto minimum = static_cast<double>(count - zorvel::longestIncreasingRun(ranks).size());

    Totals totals;
    for (auto _ : state)
        totals = engine == classic ? onClassic(onBar, wanted, lengths)
                                   : onGoldenGate(onBar, wanted, lengths, engine == goldenGateBatched);

    const double quickestDrag =
        static_cast<double>(zorvel::MoveCoordinator::shortestDragMicroseconds(
            zorvel::MoveCoordinator::Gesture::standard)) / 1e6;
    const char* names[] = {"Classic", "GoldenGate", "GoldenGate batched"};
    if (totals.settled) state.SetLabel(names[engine]);
    else benchsupport::wrongResult(state, std::string(names[engine]) + " not settled: " + totals.why);
    state.counters["drags"] = totals.drags;
    state.counters["minimum"] = minimum;
    state.counters["dragRatio"] = minimum > 0 ? totals.drags / minimum : 0;
    state.counters["virtualSeconds"] = totals.seconds;
    // Zero when the bar never settled, or was in order already: there is no settle time to compare.
    state.counters["settleRatio"] = totals.settled && minimum > 0 ? totals.seconds / (minimum * quickestDrag) : 0;
    state.counters["passes"] = totals.passes;
    state.counters["runs"] = totals.runs;
}

BENCHMARK(reconcileRandomBar)
    ->ArgsProduct({{0, 1, 2}, {8, 16, 32, 60, 64}, {1, 2, 3}})
    ->ArgNames({"engine", "items", "seed"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
