#include <gtest/gtest.h>

#include "MenuBarEngine/OrdinalRegistry.hpp"

namespace {

using zorvel::OrdinalRegistry;
using Sighting = OrdinalRegistry::Sighting;
using Slots = std::vector<std::int64_t>;

Sighting id(std::string identifier, std::int64_t width = 22) {
    return {identifier, std::nullopt, width};
}
Sighting titled(std::string title, std::int64_t width = 22) {
    return {std::nullopt, title, width};
}
Sighting plain(std::int64_t width = 22) {
    return {std::nullopt, std::nullopt, width};
}

TEST(OrdinalRegistry, FirstScanCountsUpAndARepeatKeepsEverySlot) {
    OrdinalRegistry registry;
    const std::vector<Sighting> items{id("a"), titled("b"), plain(30)};
    EXPECT_EQ(registry.slotsOf(7, items), (Slots{0, 1, 2}));
    EXPECT_EQ(registry.freshAssignments(), 3);
    EXPECT_EQ(registry.slotsOf(7, items), (Slots{0, 1, 2}));
    EXPECT_EQ(registry.freshAssignments(), 3);
    // A fourth item comes after every slot ever given out.
    EXPECT_EQ(registry.slotsOf(7, {plain(40), id("a"), titled("b"), plain(30)}), (Slots{3, 0, 1, 2}));
}

TEST(OrdinalRegistry, IdentifierWinsOverPositionAndTitleOverWidth) {
    OrdinalRegistry registry;
    registry.slotsOf(1, {id("left"), id("right")});
    EXPECT_EQ(registry.slotsOf(1, {id("right"), id("left")}), (Slots{1, 0}));

    registry.slotsOf(2, {titled("Wi-Fi", 20), titled("Clock", 30)});
    EXPECT_EQ(registry.slotsOf(2, {titled("Clock", 20), titled("Wi-Fi", 30)}), (Slots{1, 0}));
}

TEST(OrdinalRegistry, SharedValuesPairNothingOnThatSignal) {
    OrdinalRegistry registry;
    // Same title twice: the title pass pairs neither, the widths (unique on both sides) do.
    registry.slotsOf(1, {titled("Same", 20), titled("Same", 30)});
    EXPECT_EQ(registry.slotsOf(1, {titled("Same", 30), titled("Same", 20)}), (Slots{1, 0}));

    // Same width everywhere, no identifier or title: ordering gives the slots back left to right.
    registry.slotsOf(2, {plain(), plain(), plain()});
    EXPECT_EQ(registry.slotsOf(2, {plain(), plain(), plain()}), (Slots{0, 1, 2}));
    EXPECT_EQ(registry.freshAssignments(), 5);
}

TEST(OrdinalRegistry, OrderReclaimsAChangedItemOnlyWhenTheGapFitsExactly) {
    OrdinalRegistry registry;
    registry.slotsOf(1, {id("a"), titled("x", 10), id("b")});
    // Everything about the middle item changed, but it stands where the one slot stood.
    EXPECT_EQ(registry.slotsOf(1, {id("a"), titled("y", 11), id("b")}), (Slots{0, 1, 2}));

    OrdinalRegistry crowded;
    crowded.slotsOf(1, {id("a"), titled("x", 10), titled("y", 12), titled("z", 14), id("b")});
    const auto slots = crowded.slotsOf(1, {id("a"), titled("p", 11), titled("q", 13), id("b")});
    EXPECT_EQ(slots, (Slots{0, 5, 6, 4}));

    // Left of every anchor the first gap has no lower limit.
    OrdinalRegistry leftmost;
    leftmost.slotsOf(1, {titled("x", 10), id("a")});
    EXPECT_EQ(leftmost.slotsOf(1, {titled("y", 11), id("a")}), (Slots{0, 1}));
}

TEST(OrdinalRegistry, ZeroWidthNeverPairsAndRetainForgetsOthersOnly) {
    OrdinalRegistry registry;
    registry.slotsOf(1, {plain(0), id("k")});
    registry.slotsOf(2, {id("m")});
    // The zero-width item stood left of "k" and now stands right of it, so order does not reclaim it either.
    EXPECT_EQ(registry.slotsOf(1, {id("k"), plain(0)}), (Slots{1, 2}));

    registry.retain({2});
    EXPECT_EQ(registry.appCount(), 1u);
    EXPECT_EQ(registry.slotsOf(1, {id("k")}), (Slots{0}));
    EXPECT_EQ(registry.slotsOf(2, {id("m")}), (Slots{0}));
}

}  // namespace
