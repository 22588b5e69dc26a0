// Reconcile runs of both engines (and of GoldenGate with its drags batched) on simulated bars of 8 to 64
// movable items in random orders (fixed seeds), one display, in one table: how many drags they take against the fewest possible (items minus the longest
// run already in order), how long in virtual time until the bar has settled against that many drags at the
// standard gesture's quickest, and how many passes and runs that took. Sixty items fill the OS-27 bar right of
// the menus, leaving no room for GoldenGate's spacers; of 64 it folds four away, where no drag reaches them: a
// row that does not settle says why.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "MenuBarEngine/LongestIncreasingRun.hpp"
#include "MenuBarEngine/MoveCoordinator.hpp"
#include "MenuBarEngineClassic/EngineOnSim.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateOnSim.hpp"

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

Totals onClassic(const std::vector<std::string>& onBar, const std::vector<std::string>& wanted) {
    sim::DisplaySpec display;
    display.frame = platform::Rect::make(0, 0, displayWidth, display.frame.height());
    EngineOnSim mac(onBar, onBar.size(), 0, {}, {}, display);
    mac.start(EngineOnSim::layout(wanted, {}, {}));
    return runUntilSettled({&mac.loop, mac.dataFile(runRecord),
                            [&] { mac.run(mac.engine->reconcileMenuBar("bench")); }});
}

Totals onGoldenGate(const std::vector<std::string>& onBar, const std::vector<std::string>& wanted, bool batched) {
    GoldenGateOnSim mac({{}, {}, onBar});
    mac.scenario.displays[0].frame = platform::Rect::make(0, 0, displayWidth, mac.scenario.displays[0].frame.height());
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
    std::vector<std::string> wanted;
    for (std::size_t i = 0; i < count; ++i) wanted.push_back("com.item" + std::to_string(100 + i));
    std::vector<std::string> onBar = wanted;
    std::mt19937 random(seed);
    std::shuffle(onBar.begin(), onBar.end(), random);

    std::vector<double> ranks;
    for (const auto& bundle : onBar)
        ranks.push_back(static_cast<double>(std::find(wanted.begin(), wanted.end(), bundle) - wanted.begin()));
    const auto minimum = static_cast<double>(count - zorvel::longestIncreasingRun(ranks).size());

    Totals totals;
    for (auto _ : state)
        totals = engine == classic ? onClassic(onBar, wanted) : onGoldenGate(onBar, wanted, engine == goldenGateBatched);

    const double quickestDrag =
        static_cast<double>(zorvel::MoveCoordinator::shortestDragMicroseconds(
            zorvel::MoveCoordinator::Gesture::standard)) / 1e6;
    const char* names[] = {"Classic", "GoldenGate", "GoldenGate batched"};
    state.SetLabel(std::string(names[engine]) + (totals.settled ? "" : " not settled: " + totals.why));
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
