#pragma once

#include <cstdio>
#include <cstdlib>

// A decoded value must survive its own encoding unchanged; anything else is a finding.
#define ZORVEL_FUZZ_CHECK(condition)                                                            \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)
