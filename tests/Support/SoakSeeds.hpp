#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// The seeds one soak runs, from `first` on.
struct SeedRange {
    std::uint64_t first = 0;
    std::uint64_t count = 0;
};

// Seeds asked for in the environment instead of a soak's usual ones: ZORVEL_SOAK_SEED=N replays seed N alone,
// ZORVEL_SOAK_SEEDS=N runs seeds 0 to N-1 and ZORVEL_SOAK_SEEDS=FIRST-LAST the seeds from FIRST to LAST
// (scripts/soak hands each process a slice of a long range). A value that is not one of these is ignored.
inline std::optional<SeedRange> askedSoakSeeds() {
    auto number = [](const std::string& text) -> std::optional<std::uint64_t> {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::strtoull(text.c_str(), nullptr, 10);
    };
    if (const char* one = std::getenv("ZORVEL_SOAK_SEED"))
        if (auto seed = number(one)) return SeedRange{*seed, 1};
    const char* many = std::getenv("ZORVEL_SOAK_SEEDS");
    if (!many) return std::nullopt;
    const std::string text = many;
    const auto dash = text.find('-');
    if (dash == std::string::npos) {
        if (auto count = number(text)) return SeedRange{0, *count};
        return std::nullopt;
    }
    const auto first = number(text.substr(0, dash));
    const auto last = number(text.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    return SeedRange{*first, *last - *first + 1};
}

// What one seed's Mac came to: the first invariant it broke (empty when none) and the rare paths it reached.
struct SoakOutcome {
    std::string broken;
    std::set<std::string> reached;
};

// Runs a soak on every seed of the range, expecting no broken invariant, and prints how many seeds reached each
// of `paths` (a path no seed reaches is a gap in what the soak draws); returns those counts. A failing seed also
// gets a line of its own, "soak seed N failed: ...", which scripts/soak collects.
inline std::map<std::string, int> runSoakSeeds(SeedRange seeds, const std::vector<std::string>& paths,
                                               const std::function<SoakOutcome(std::uint64_t)>& soak) {
    std::map<std::string, int> reached;
    for (const auto& path : paths) reached[path] = 0;
    for (std::uint64_t seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        const auto outcome = soak(seed);
        EXPECT_EQ(outcome.broken, "") << "seed " << seed << "; replay with ZORVEL_SOAK_SEED=" << seed;
        if (!outcome.broken.empty()) std::cout << "soak seed " << seed << " failed: " << outcome.broken << "\n";
        for (const auto& path : outcome.reached) ++reached[path];
    }
    std::cout << "Soak paths over " << seeds.count << " seeds (" << seeds.first << "-"
              << seeds.first + seeds.count - 1 << "):\n";
    for (const auto& path : paths) std::cout << "  " << path << ": " << reached[path] << "\n";
    return reached;
}

// One shard of a soak that CI splits into shards run side by side: it runs its `usual` seeds, or, when seeds are
// asked for, the first shard runs them all and the others nothing.
inline void runSoakShard(SeedRange usual, bool firstShard, const std::vector<std::string>& paths,
                         const std::function<SoakOutcome(std::uint64_t)>& soak) {
    if (auto asked = askedSoakSeeds()) {
        if (!firstShard) GTEST_SKIP() << "the first shard runs the seeds asked for";
        runSoakSeeds(*asked, paths, soak);
        return;
    }
    runSoakSeeds(usual, paths, soak);
}

}  // namespace testsupport
