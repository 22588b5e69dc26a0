// The benchmarks' entry: the tables as benchmark_main prints them, and a failing exit status when a row gave
// a wrong result (WrongResult.hpp).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "WrongResult.hpp"

namespace benchsupport {

namespace {
int wrong = 0;
}  // namespace

void wrongResult(benchmark::State& state, const std::string& label) {
    state.SetLabel(label);
    ++wrong;
}

int wrongResults() {
    return wrong;
}

}  // namespace benchsupport

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (const int wrong = benchsupport::wrongResults()) {
        std::fprintf(stderr, "%d benchmark row%s gave a wrong result (see %s label)\n", wrong,
                     wrong == 1 ? "" : "s", wrong == 1 ? "its" : "their");
        return 1;
    }
    return 0;
}
