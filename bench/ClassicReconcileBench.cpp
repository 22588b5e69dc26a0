// Reconcile runs on simulated bars of 8 to 64 movable items in random orders (fixed seeds): how many drags
// they take against the fewest possible (items minus the longest run already in order), how long in virtual
// time until the bar has settled against the floor that the engine's own waits set, and how many passes and
// runs that took. 64 items fit a wide display only; on the laptop's they make a bar that cannot settle.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>

#include "MenuBarEngine/LongestIncreasingRun.hpp"
#include "MenuBarEngineClassic/EngineOnSim.hpp"
#include "MenuBarEngineClassic/ReconcilePacing.hpp"

namespace {

using zorvel::classic::testing::EngineOnSim;

constexpr int maxRuns = 40;
constexpr auto runRecord = "last-reconcile.json";

struct RunOutcome {
    double drags = 0;
    double passes = 0;
    bool settled = false;
};

// What the last run recorded; none when it wrote no record (it gave up before dragging).
std::optional<RunOutcome> lastRun(const EngineOnSim& mac) {
    const auto record = mac.snapshot(runRecord);
    try {
        return RunOutcome{record.at("timing").at("drags").get<double>(), record.at("passes").get<double>(),
                          record.at("settled").get<bool>()};
    } catch (const rt::json::Value::exception&) {
        return std::nullopt;
    }
}

sim::DisplaySpec displayOfWidth(double width) {
    sim::DisplaySpec display;
    display.frame = platform::Rect::make(0, 0, width, display.frame.height());
    return display;
}

void reconcileRandomBar(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto seed = static_cast<unsigned>(state.range(1));
    const auto width = static_cast<double>(state.range(2));
    std::vector<std::string> wanted;
    for (std::size_t i = 0; i < count; ++i) wanted.push_back("com.item" + std::to_string(100 + i));
    std::vector<std::string> onBar = wanted;
    std::mt19937 random(seed);
    std::shuffle(onBar.begin(), onBar.end(), random);

    std::vector<double> ranks;
    for (const auto& bundle : onBar) {
        ranks.push_back(
            static_cast<double>(std::find(wanted.begin(), wanted.end(), bundle) - wanted.begin()));
    }
    const auto minimum = count - zorvel::longestIncreasingRun(ranks).size();

    double drags = 0, passes = 0, seconds = 0;
    int runs = 0;
    bool settled = false;
    for (auto _ : state) {
        EngineOnSim mac(onBar, count, 0, {}, {}, displayOfWidth(width));
        mac.start(EngineOnSim::layout(wanted, {}, {}));
        const auto begun = mac.loop.now();
        while (!settled && runs < maxRuns) {
            // Gone first, so a run that writes none is not read as the one before.
            std::filesystem::remove(mac.dataFile(runRecord));
            mac.run(mac.engine->reconcileMenuBar("bench"));
            ++runs;
            const auto outcome = lastRun(mac);
            if (!outcome) break;
            drags += outcome->drags;
            passes += outcome->passes;
            settled = outcome->settled;
        }
        seconds = rt::toSeconds(mac.loop.now() - begun);
    }
    const double floor = zorvel::classic::ReconcilePacing::floorSeconds(runs, static_cast<int>(minimum));
    if (!settled) state.SetLabel("not settled");
    state.counters["items"] = static_cast<double>(count);
    state.counters["drags"] = drags;
    state.counters["minimum"] = static_cast<double>(minimum);
    state.counters["virtualSeconds"] = seconds;
    state.counters["floor"] = floor;
    // Zero when the bar never settled: there is no settle time to compare.
    state.counters["overFloor"] = settled && floor > 0 ? seconds / floor : 0;
    state.counters["passes"] = passes;
    state.counters["runs"] = runs;
    state.counters["settled"] = settled ? 1 : 0;
}

constexpr int laptopWidth = 1512;
constexpr int wideWidth = 3024;

BENCHMARK(reconcileRandomBar)
    ->ArgsProduct({{8, 16, 32}, {1, 2, 3}, {laptopWidth}})
    ->ArgsProduct({{64}, {1, 2, 3}, {wideWidth}})
    ->Args({64, 1, laptopWidth})
    ->ArgNames({"items", "seed", "width"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
