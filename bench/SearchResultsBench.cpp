// The search panel's results: one search of the app model over 200 and 500 items (the argument), with aliases
// stored for some, for queries of one letter, a word, an alias, no match and a pasted 10,000 characters. The
// goal is at most 2 ms per search. The first search after a new item list also makes the texts ready
// ("freshItems").
#include <benchmark/benchmark.h>

#include "SearchBenchMac.hpp"
#include "ZorvelUI/SearchIndex.hpp"

namespace {

constexpr double goalMillis = 2;

void searchResults(benchmark::State& state, const std::string& query) {
    searchbench::Mac mac(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(mac.model().searchResults(query).size());
    state.counters["goal_ms"] = goalMillis;
}

void searchResultsFreshItems(benchmark::State& state) {
    searchbench::Mac mac(static_cast<int>(state.range(0)));
    const auto& items = mac.model().items();
    for (auto _ : state)
        benchmark::DoNotOptimize(zorvel::SearchIndex(items).results("s", mac.model().settings()).size());
    state.counters["goal_ms"] = goalMillis;
}

BENCHMARK_CAPTURE(searchResults, letter, std::string("s"))->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchResults, word, std::string("helper 17"))->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchResults, alias, std::string("alias40"))->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchResults, noMatch, std::string("zqxj"))->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchResults, pasted, std::string(10000, 'e'))->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(searchResultsFreshItems)->Name("searchResults/freshItems")->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
