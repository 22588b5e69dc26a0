#include <benchmark/benchmark.h>

#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/World.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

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
        auto engine = zorvel::classic::ClassicEngine::make(
            {loop, world->screens(), world->workspace(), world->statusBar(), world->accessibilityService(),
             world->events(), world->cursor(), world->inputActivity(), world->screenCapture(),
             world->processInfo(), world->fileLocations()},
            {});
        auto consumer = rt::spawn(loop, consume(engine->itemsStream()));
        loop.run(engine->start());
        loop.advance(rt::seconds(1));
        for (auto _ : state) {
            loop.run(engine->refresh());
            loop.runUntilIdle();
        }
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
    ->Arg(40)
    ->Arg(160)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
