#include <gtest/gtest.h>

#include "SimulatedRuleServices.hpp"
#include "ZorvelUI/Rules/KnownNetworks.hpp"

namespace zorvel {
namespace {

using Names = std::vector<std::optional<std::string>>;

TEST(KnownNetworks, ListsEachNamedNetworkOnceInOrder) {
    testing::SimulatedRuleServices mac;
    mac.wifi->setKnownNetworks(Names{"Home", "home", "", std::nullopt, "Home", "Office"});
    EXPECT_EQ(KnownNetworks::all(*mac.wifi), (std::vector<std::string>{"Home", "home", "Office"}));

    mac.wifi->setKnownNetworks(std::nullopt);
    EXPECT_TRUE(KnownNetworks::all(*mac.wifi).empty());
    mac.wifi->setKnownNetworks(Names{"Home"});
    mac.wifi->setHasInterface(false);
    EXPECT_TRUE(KnownNetworks::all(*mac.wifi).empty());
    EXPECT_FALSE(KnownNetworks::likelyHotspot(*mac.wifi));
}

TEST(KnownNetworks, LikelyHotspot) {
    struct Row {
        Names names;
        std::optional<std::string> expected;
    };
    const Row rows[] = {
        {{"Office", "Team iPhone"}, "Team iPhone"},
        {{"Office", "KIDS IPAD", "Team iPhone"}, "KIDS IPAD"},
        {{"Cafe Hotspot"}, "Cafe Hotspot"},
        {{"hot spot", "Office"}, std::nullopt},
        {{}, std::nullopt},
    };
    testing::SimulatedRuleServices mac;
    for (const auto& row : rows) {
        mac.wifi->setKnownNetworks(row.names);
        EXPECT_EQ(KnownNetworks::likelyHotspot(*mac.wifi), row.expected);
    }
}

}  // namespace
}  // namespace zorvel
