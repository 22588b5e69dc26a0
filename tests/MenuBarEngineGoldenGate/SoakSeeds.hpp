#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace goldengatetest {

// Runs a soak (the first broken invariant of one seed's Mac, empty when none) on one shard's seeds, or, with
// ZORVEL_SOAK_SEED set, on that seed alone in the first shard; a failing seed says how to replay it.
inline void runSoakShard(int shard, int seedsPerShard, const std::function<std::string(unsigned)>& soak) {
    if (const char* only = std::getenv("ZORVEL_SOAK_SEED")) {
        if (shard != 0) GTEST_SKIP();
        const auto seed = static_cast<unsigned>(std::strtoul(only, nullptr, 10));
        EXPECT_EQ(soak(seed), "") << "seed " << seed;
        return;
    }
    for (int i = 0; i < seedsPerShard; ++i) {
        const auto seed = static_cast<unsigned>(shard * seedsPerShard + i);
        EXPECT_EQ(soak(seed), "") << "seed " << seed << " (replay with ZORVEL_SOAK_SEED=" << seed << ")";
    }
}

}  // namespace goldengatetest
