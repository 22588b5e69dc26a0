#pragma once

// A benchmark row whose result can be wrong (a tuck after which hidden items stay drawn, a seating run that
// does not seat) says so in its label and makes the whole run fail, so that ctest, which prints the tables
// only as output, sees it. A slow figure is never wrong: timings and goals only print.
#include <benchmark/benchmark.h>

#include <string>

namespace benchsupport {

void wrongResult(benchmark::State& state, const std::string& label);
// How many rows gave a wrong result so far.
int wrongResults();

}  // namespace benchsupport
