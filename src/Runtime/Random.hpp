#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace rt {

// Our own seeded generator (xoshiro256**, seeded through SplitMix64) with our own draws: one seed gives the
// same numbers on every machine and library version, which the standard library's distributions do not
// promise. Not locked: one thread draws from it.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint64_t next();

    // Uniform in [0, n); n must be positive.
    std::uint64_t below(std::uint64_t n);
    // Uniform in [low, high], both included.
    std::int64_t between(std::int64_t low, std::int64_t high);
    // Uniform in [0, 1).
    double unit();
    // Uniform in [low, high).
    double uniform(double low, double high) { return low + (high - low) * unit(); }
    bool chance(double probability) { return unit() < probability; }

    template <std::random_access_iterator It>
    void shuffle(It first, It last) {
        for (auto n = last - first; n > 1; --n) {
            using std::swap;
            swap(first[n - 1], first[static_cast<decltype(n)>(below(static_cast<std::uint64_t>(n)))]);
        }
    }
    template <typename Range>
    void shuffle(Range& range) {
        shuffle(std::begin(range), std::end(range));
    }
    // One element of a non-empty range, chosen uniformly.
    template <typename Range>
    decltype(auto) pick(Range& range) {
        return std::begin(range)[static_cast<std::ptrdiff_t>(below(std::size(range)))];
    }

private:
    std::array<std::uint64_t, 4> state_{};
};

}  // namespace rt
