// One refresh of each engine on bars of 10 to 320 items, in one table: the CPU cost per item, how much more an
// item costs on the largest bar than on the smallest (1 when a refresh grows linearly with the bar), and what a
// GoldenGate refresh (OS 27, a bar drawn per display) costs against a Classic one on the same number of items.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateOnSim.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/World.hpp"
#include "Support/EngineServicesOnSim.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ThreadCpuTime.hpp"

namespace {

// CPU microseconds per item of one refresh, by engine and bar size, for the comparison row that runs last.
std::map<std::string, std::map<std::int64_t, double>> perItemCost;

using benchsupport::threadCpuMicros;

// A bar of `count` third-party items of 22 points, one application each.
sim::Scenario barOf(std::int64_t count) {
    sim::Scenario scenario;
    sim::DisplaySpec display;
    display.frame = platform::Rect::make(0, 0, 1512, 982);
    scenario.displays.push_back(display);
    for (std::int64_t i = 0; i < count; ++i) {
        sim::ApplicationSpec app;
        app.bundleIdentifier = "com.bench.app" + std::to_string(i);
        app.name = "App " + std::to_string(i);
        sim::StatusItemSpec item;
        item.length = 22;
        item.description = "Item " + std::to_string(i);
        app.items.push_back(item);
        scenario.applications.push_back(app);
    }
    return scenario;
}

rt::Task<void> consume(rt::Stream<zorvel::MenuBarEngine::ItemList> stream) {
    while (auto list = co_await stream.next()) benchmark::DoNotOptimize(list->size());
}

// Times the refreshes of a started engine (the Accessibility scan, lanes, publication and the diagnostics
// snapshot) and records their cost per item under `engine`.
void timeRefreshes(benchmark::State& state, const std::string& engineName, rt::VirtualLoop& loop,
                   zorvel::MenuBarEngine& engine) {
    const auto count = state.range(0);
    auto consumer = rt::spawn(loop, consume(engine.itemsStream()));
    const double begun = threadCpuMicros();
    for (auto _ : state) {
        loop.run(engine.refresh());
        loop.runUntilIdle();
    }
    perItemCost[engineName][count] =
        (threadCpuMicros() - begun) / static_cast<double>(state.iterations()) / static_cast<double>(count);
    consumer.cancel();
    loop.runUntilIdle();
    state.SetComplexityN(count);
    state.counters["perItem"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ClassicRefresh(benchmark::State& state) {
    const testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    auto world = sim::World::create(loop, home.path(), barOf(state.range(0)));
    auto engine = zorvel::classic::ClassicEngine::make(testsupport::engineServices(loop, *world), {});
    loop.run(engine->start());
    loop.advance(rt::seconds(1));
    timeRefreshes(state, "classic", loop, *engine);
    engine.reset();
    loop.runUntilIdle();
}

// The same applications on an OS-27 Mac, all in the shown lane, with the engine's own items seated.
void GoldenGateRefresh(benchmark::State& state) {
    goldengatetest::Lanes lanes;
    for (std::int64_t i = 0; i < state.range(0); ++i) lanes.shown.push_back("com.bench.app" + std::to_string(i));
    goldengatetest::GoldenGateOnSim mac{lanes};
    mac.start(mac.wanted());
    timeRefreshes(state, "goldenGate", mac.loop, *mac.engine);
}

BENCHMARK(ClassicRefresh)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Arg(160)
    ->Arg(320)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

BENCHMARK(GoldenGateRefresh)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// Needs the runs above: per engine the cost per item at 10 items and at its largest bar and their ratio, and
// the GoldenGate refresh against the Classic one at 10 and 160 items.
void RefreshComparison(benchmark::State& state) {
    for (auto _ : state) {
    }
    auto cost = [](const std::string& engine, std::int64_t count) -> std::optional<double> {
        auto costs = perItemCost.find(engine);
        if (costs == perItemCost.end()) return std::nullopt;
        auto found = costs->second.find(count);
        if (found == costs->second.end()) return std::nullopt;
        return found->second;
    };
    const auto classic10 = cost("classic", 10), classic160 = cost("classic", 160), classic320 = cost("classic", 320);
    const auto goldenGate10 = cost("goldenGate", 10), goldenGate160 = cost("goldenGate", 160);
    if (!classic10 || !classic160 || !classic320 || !goldenGate10 || !goldenGate160) {
        state.SkipWithError("needs the ClassicRefresh and GoldenGateRefresh runs first");
        return;
    }
    state.counters["classic10us"] = *classic10;
    state.counters["classic320us"] = *classic320;
    state.counters["classic320to10"] = *classic320 / *classic10;
    state.counters["goldenGate10us"] = *goldenGate10;
    state.counters["goldenGate160us"] = *goldenGate160;
    state.counters["goldenGate160to10"] = *goldenGate160 / *goldenGate10;
    state.counters["goldenGateToClassic10"] = *goldenGate10 / *classic10;
    state.counters["goldenGateToClassic160"] = *goldenGate160 / *classic160;
}

BENCHMARK(RefreshComparison)->Iterations(1);

}  // namespace
