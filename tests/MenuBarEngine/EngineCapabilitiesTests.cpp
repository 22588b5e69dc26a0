#include <gtest/gtest.h>

#include "MenuBarEngine/EngineCapabilities.hpp"

namespace zorvel {
namespace {

using Caps = EngineCapabilities;

TEST(EngineCapabilities, SetOperationsWorkOnTheFlagBits) {
    Caps set{Caps::discoverItems, Caps::activateItems};
    EXPECT_EQ(set.rawValue(), 9);
    EXPECT_TRUE(set.contains(Caps::activateItems));
    EXPECT_FALSE(set.contains(Caps::activateItems | Caps::hideItems));
    EXPECT_TRUE(Caps{}.isEmpty());

    EXPECT_EQ((set | Caps::hideItems).rawValue(), 11);
    EXPECT_EQ((set & (Caps::activateItems | Caps::perItemFrames)), Caps::activateItems);
    EXPECT_EQ((set ^ (Caps::activateItems | Caps::perItemFrames)).rawValue(), 33);
    EXPECT_EQ(set.subtracting(Caps::discoverItems | Caps::captureImages), Caps::activateItems);
}

TEST(EngineCapabilities, InsertRemoveAndUpdateReportWhatWasThere) {
    Caps set;
    EXPECT_TRUE(set.insert(Caps::captureImages));
    EXPECT_FALSE(set.insert(Caps::captureImages));
    EXPECT_EQ(set.update(Caps::captureImages | Caps::hideItems), Caps::captureImages);
    EXPECT_EQ(set.rawValue(), 18);
    EXPECT_EQ(set.remove(Caps::captureImages | Caps::reorderItems), Caps::captureImages);
    EXPECT_EQ(set.remove(Caps::captureImages), std::nullopt);
    EXPECT_EQ(set.update(Caps::perItemFrames), std::nullopt);
    EXPECT_EQ(set, Caps(34));
}

}  // namespace
}  // namespace zorvel
