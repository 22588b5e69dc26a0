#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "Runtime/Random.hpp"
#include "Runtime/Uuid.hpp"
#include "Runtime/VirtualLoop.hpp"

namespace {

TEST(Random, OneSeedGivesTheSameNumbersEverywhere) {
    // xoshiro256** seeded through SplitMix64, as its authors publish it. Pinned: a change here changes
    // every seeded run that anyone has recorded.
    rt::Random random(42);
    const std::array<std::uint64_t, 3> expected{0x15780b2e0c2ec716ULL, 0x6104d9866d113a7eULL,
                                                0xae17533239e499a1ULL};
    for (auto value : expected) EXPECT_EQ(random.next(), value);
    rt::Random again(42), other(43);
    random.reseed(42);
    for (int i = 0; i < 100; ++i) {
        const auto value = random.next();
        EXPECT_EQ(again.next(), value);
        EXPECT_NE(other.next(), value);
    }
}

TEST(Random, DrawsStayInTheirRangesAndCoverThem) {
    rt::Random random(7);
    std::array<int, 6> faces{};
    for (int i = 0; i < 6000; ++i) {
        const auto face = random.between(1, 6);
        ASSERT_GE(face, 1);
        ASSERT_LE(face, 6);
        ++faces[static_cast<std::size_t>(face - 1)];
        const double u = random.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ASSERT_LT(random.below(3), 3u);
    }
    for (int count : faces) EXPECT_NEAR(count, 1000, 150);
    EXPECT_EQ(random.between(-5, -5), -5);
    EXPECT_FALSE(random.chance(0.0));
    EXPECT_TRUE(random.chance(1.0));
}

TEST(Random, AShuffleIsAPermutationThatRepeatsWithTheSeed) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    rt::Random first(3), second(3);
    first.shuffle(a);
    second.shuffle(b);
    EXPECT_EQ(a, b);
    auto sorted = a;
    std::ranges::sort(sorted);
    std::vector<int> identity(20);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(sorted, identity);
    EXPECT_NE(a, identity);
}

TEST(Random, IdsMadeOnAVirtualLoopRepeatWithItsSeed) {
    auto idsOf = [](std::uint64_t seed) {
        rt::VirtualLoop loop;
        loop.reseed(seed);
        return std::vector{rt::Uuid::random(), rt::Uuid::random()};
    };
    EXPECT_EQ(idsOf(5), idsOf(5));
    EXPECT_NE(idsOf(5), idsOf(6));
    EXPECT_NE(idsOf(5)[0], idsOf(5)[1]);
}

}  // namespace
