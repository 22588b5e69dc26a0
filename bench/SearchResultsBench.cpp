// The search panel's results: one search of the app model over 200 items, with aliases stored for some, for
// queries of one letter, a word, an alias, no match and a pasted 10,000 characters. The goal is at most 2 ms
// per search.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Support/TemporaryFolder.hpp"
#include "ZorvelUI/Support/SimulatedModel.hpp"

namespace {

constexpr int itemCount = 200;
constexpr double goalMillis = 2;

std::vector<zorvel::MenuBarItem> items() {
    std::vector<zorvel::MenuBarItem> list;
    for (int i = 0; i < itemCount; ++i) {
        auto item = testsupport::barItem("com.vendor" + std::to_string(i % 37) + ".app" + std::to_string(i),
                                         i % 3 ? zorvel::Section::hidden : zorvel::Section::shown, i * 24.0);
        item.id.ordinal = i;
        if (i % 2) item.id.title = "Status Helper Number " + std::to_string(i);
        list.push_back(item);
    }
    return list;
}

void searchResults(benchmark::State& state, const std::string& query) {
    rt::VirtualLoop loop;
    testsupport::TemporaryFolder folder;
    testsupport::SimulatedModel mac(loop, folder.path());
    mac.engine->publish(items());
    mac.start();
    for (int i = 0; i < itemCount; i += 5) mac.model().setAlias("alias" + std::to_string(i), mac.model().items()[i]);
    for (auto _ : state) benchmark::DoNotOptimize(mac.model().searchResults(query).size());
    state.counters["goal_ms"] = goalMillis;
}

BENCHMARK_CAPTURE(searchResults, letter, std::string("s"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchResults, word, std::string("helper 17"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchResults, alias, std::string("alias40"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchResults, noMatch, std::string("zqxj"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchResults, pasted, std::string(10000, 'e'))->Unit(benchmark::kMillisecond);

}  // namespace
