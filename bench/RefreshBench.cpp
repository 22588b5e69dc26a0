// One refresh of the Classic engine on bars of 10 to 320 items: the cost per item, and how much more an item
// costs on the largest bar than on the smallest (1 when a refresh grows linearly with the bar).
#include <benchmark/benchmark.h>

#include <ctime>
#include <map>

#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/World.hpp"
#include "Support/EngineServicesOnSim.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

// CPU microseconds per item of one refresh, by bar size, for the scaling row that runs after the sizes.
std::map<std::int64_t, double> perItemCost;

double threadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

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

// One refresh: the Accessibility scan, lanes, publication and the diagnostics snapshot.
void ClassicRefresh(benchmark::State& state) {
    const auto count = state.range(0);
    const testsupport::TemporaryFolder home;
    {
        rt::VirtualLoop loop;
        auto world = sim::World::create(loop, home.path(), barOf(count));
        auto engine = zorvel::classic::ClassicEngine::make(testsupport::engineServices(loop, *world), {});
        auto consumer = rt::spawn(loop, consume(engine->itemsStream()));
        loop.run(engine->start());
        loop.advance(rt::seconds(1));
        const double begun = threadCpuMicros();
        for (auto _ : state) {
            loop.run(engine->refresh());
            loop.runUntilIdle();
        }
        perItemCost[count] = (threadCpuMicros() - begun) / static_cast<double>(state.iterations()) /
                             static_cast<double>(count);
        consumer.cancel();
        loop.runUntilIdle();
        engine.reset();
        loop.runUntilIdle();
    }
    state.SetComplexityN(count);
    state.counters["perItem"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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

void ClassicRefreshScaling(benchmark::State& state) {
    for (auto _ : state) {
    }
    const auto smallest = perItemCost.find(10);
    const auto largest = perItemCost.find(320);
    if (smallest == perItemCost.end() || largest == perItemCost.end()) {
        state.SkipWithError("needs the ClassicRefresh runs of 10 and 320 items first");
        return;
    }
    state.counters["perItem10us"] = smallest->second;
    state.counters["perItem320us"] = largest->second;
    state.counters["ratio320to10"] = largest->second / smallest->second;
}

BENCHMARK(ClassicRefreshScaling)->Iterations(1);

}  // namespace
