#include <gtest/gtest.h>

#include "MenuBarEngine/EngineCapabilities.hpp"

namespace zorvel {
namespace {

using C = EngineCapabilities;

TEST(EngineCapabilities, SetOperationsWorkOnTheFlagBits) {
    C set{C::discoverItems, C::activateItems};
    EXPECT_EQ(set.rawValue(), 9);
    EXPECT_TRUE(set.contains(C::activateItems));
    EXPECT_FALSE(set.contains(C::activateItems | C::hideItems));
    EXPECT_TRUE(C{}.isEmpty());

    EXPECT_EQ((set | C::hideItems).rawValue(), 11);
    EXPECT_EQ((set & (C::activateItems | C::perItemFrames)), C::activateItems);
    EXPECT_EQ((set ^ (C::activateItems | C::perItemFrames)).rawValue(), 33);
    EXPECT_EQ(set.subtracting(C::discoverItems | C::captureImages), C::activateItems);
}

TEST(EngineCapabilities, InsertRemoveAndUpdateReportWhatWasThere) {
    C set;
    EXPECT_TRUE(set.insert(C::captureImages));
    EXPECT_FALSE(set.insert(C::captureImages));
    EXPECT_EQ(set.update(C::captureImages | C::hideItems), C::captureImages);
    EXPECT_EQ(set.rawValue(), 18);
    EXPECT_EQ(set.remove(C::captureImages | C::reorderItems), C::captureImages);
    EXPECT_EQ(set.remove(C::captureImages), std::nullopt);
    EXPECT_EQ(set.update(C::perItemFrames), std::nullopt);
    EXPECT_EQ(set, C(34));
}

}  // namespace
}  // namespace zorvel
