#include "ZorvelUI/Layout/LaneDrop.hpp"

#include <gtest/gtest.h>

namespace zorvel {
namespace {

// Chips a, b, c, d; c has not reported its frame yet. Middles: a 15, b 45, d 105.
struct Lane {
    std::vector<MenuBarItem> listed;
    LaneDrop::ChipFrames frames;

    Lane() {
        for (const char* name : {"a", "b", "c", "d"}) {
            MenuBarItem item;
            item.id.bundleID = name;
            listed.push_back(item);
        }
        frames[id("a")] = platform::Rect::make(0, 0, 30, 26);
        frames[id("b")] = platform::Rect::make(30, 0, 30, 26);
        frames[id("d")] = platform::Rect::make(90, 0, 30, 26);
    }
    static MenuBarItemID id(const char* name) {
        MenuBarItemID id;
        id.bundleID = name;
        return id;
    }
};

TEST(LaneDrop, TheIndexCountsOnlyFramedChipsAndAMiddleCountsAsAfter) {
    Lane lane;
    struct Case {
        double x;
        int index;
    };
    const Case cases[] = {{-5, 0}, {14.9, 0}, {15, 1}, {44, 1}, {45, 2}, {104.9, 2}, {105, 3}, {500, 3}};
    for (auto c : cases) EXPECT_EQ(LaneDrop::insertionIndex(lane.listed, lane.frames, c.x), c.index) << c.x;
    EXPECT_EQ(LaneDrop::insertionIndex({}, {}, 40), 0);
}

TEST(LaneDrop, TheNeighbourComesFromTheChipsTheIndexWasCountedOver) {
    Lane lane;
    struct Case {
        const char* dropped;
        int index;
        bool moves;
        std::optional<MenuBarItemID> before;
    };
    const Case cases[] = {
        {"x", 0, true, Lane::id("a")},
        // Index 2 is the framed chip d, not c, which has no frame.
        {"x", 2, true, Lane::id("d")},
        {"x", 3, true, std::nullopt},
        // Just in front of itself: nothing.
        {"b", 1, false, std::nullopt},
        // Just after itself: moved in front of its right-hand neighbour.
        {"a", 1, true, Lane::id("b")},
        {"d", 3, true, std::nullopt},
    };
    for (const auto& c : cases) {
        auto move = LaneDrop::dropMove(lane.listed, lane.frames, Lane::id(c.dropped), c.index);
        ASSERT_EQ(move.has_value(), c.moves) << c.dropped << " at " << c.index;
        if (move) {
            EXPECT_EQ(move->before, c.before) << c.dropped << " at " << c.index;
        }
    }
    auto intoEmpty = LaneDrop::dropMove({}, {}, Lane::id("a"), 0);
    ASSERT_TRUE(intoEmpty);
    EXPECT_FALSE(intoEmpty->before);
}

}  // namespace
}  // namespace zorvel
