// Building a problem report from full logs: the four files of the data folder at their caps (600 lines each,
// a 1 MB engine snapshot), scrubbed and put into the request body. The goal is at most 50 ms, so Send never
// stalls the report window.
#include <benchmark/benchmark.h>

#include <string>

#include "Runtime/Files.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelCore/Reports/ReportBuilder.hpp"
#include "ZorvelCore/Reports/ReportDiagnostics.hpp"

namespace {

constexpr double goalMillis = 50;

std::string logOf(const std::string& kind) {
    std::string log;
    for (int i = 0; i < 600; ++i)
        log += R"({"at":"2026-12-28T10:00:00Z","kind":")" + kind + R"(","item-com.vendor.app-menu-)" +
               std::to_string(i) + R"(":{"title":"Wi-Fi","midX":)" + std::to_string(i * 24) +
               R"(},"name":"Vendor App","moves":[{"what":"order:com.vendor.app","fromX":12,"toX":340}]})" + "\n";
    return log;
}

std::string snapshotOfAMegabyte() {
    std::string items;
    while (items.size() < 1'000'000) {
        if (!items.empty()) items += ",";
        items += R"({"bundleID":"com.vendor.app","name":"Vendor App","title":"Battery 80%","section":"hidden",)"
                 R"("frame":{"x":1200.5,"y":0,"width":24,"height":24},"isDormant":false})";
    }
    return R"({"engine":"classic","items":[)" + items + "]}";
}

void reportFromFullLogs(benchmark::State& state) {
    testsupport::TemporaryFolder folder;
    rt::files::writeAtomically(folder / "diagnostics.json", snapshotOfAMegabyte());
    for (const char* name : {"events.jsonl", "reconcile-log.jsonl", "triggers-log.jsonl"})
        rt::files::writeAtomically(folder / name, logOf(name));
    const zorvel::ReportProblem::Facts facts{"app.zorvel.Zorvel", "1.4", "87", "Version 15.3 (Build 24D60)",
                                             "MacBookPro18,3"};
    for (auto _ : state) {
        auto diagnostics = zorvel::ReportDiagnostics::snapshot(folder.path(), true);
        benchmark::DoNotOptimize(
            zorvel::ReportProblem::Builder::body("Two icons stayed hidden.", "Zorvel", "ID", diagnostics, facts).size());
    }
    state.counters["goal_ms"] = goalMillis;
}

BENCHMARK(reportFromFullLogs)->Unit(benchmark::kMillisecond);

}  // namespace
