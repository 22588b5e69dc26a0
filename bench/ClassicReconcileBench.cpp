// Reconcile runs on simulated bars of 8, 16 and 32 movable items in random orders (fixed seeds): how many
// drags they take against the fewest possible (items minus the longest run already in order), how long in
// virtual time until the bar has settled, and how many passes and runs that took.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "MenuBarEngineClassic/EngineOnSim.hpp"
#include "MenuBarEngineClassic/LongestIncreasingRun.hpp"

namespace {

using zorvel::classic::testing::EngineOnSim;

constexpr int maxRuns = 40;

void reconcileRandomBar(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto seed = static_cast<unsigned>(state.range(1));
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
    const auto minimum = count - zorvel::classic::longestIncreasingRun(ranks).size();

    double drags = 0, passes = 0, runs = 0, seconds = 0;
    bool settled = false;
    for (auto _ : state) {
        EngineOnSim mac(onBar, count, 0);
        mac.start(EngineOnSim::layout(wanted, {}, {}));
        const auto begun = mac.loop.now();
        while (!settled && runs < maxRuns) {
            mac.run(mac.engine->reconcileMenuBar("bench"));
            const auto record = mac.snapshot("last-reconcile.json");
            drags += record["timing"]["drags"].get<double>();
            passes += record["passes"].get<double>();
            settled = record["settled"].get<bool>();
            ++runs;
        }
        seconds = rt::toSeconds(mac.loop.now() - begun);
    }
    state.counters["items"] = static_cast<double>(count);
    state.counters["drags"] = drags;
    state.counters["minimum"] = static_cast<double>(minimum);
    state.counters["virtualSeconds"] = seconds;
    state.counters["passes"] = passes;
    state.counters["runs"] = runs;
    state.counters["settled"] = settled ? 1 : 0;
}

BENCHMARK(reconcileRandomBar)
    ->ArgsProduct({{8, 16, 32}, {1, 2, 3}})
    ->ArgNames({"items", "seed"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
