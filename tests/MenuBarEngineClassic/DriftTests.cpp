#include <gtest/gtest.h>

#include "ItemFixture.hpp"
#include "MenuBarEngineClassic/Adoption.hpp"
#include "MenuBarEngineClassic/DriftVerdict.hpp"

namespace zorvel::classic {
namespace {

using namespace testing;

const MenuBarItemID A = item("com.a");
const MenuBarItemID B = item("com.b");
const MenuBarItemID C = item("com.c");

TEST(Drift, SidesOfTheDivide) {
    const auto layout = layoutOf({A}, {B});
    // The divide itself is the hidden side; without a divide, x 0 is.
    EXPECT_EQ(driftedItems({barItem(A, at(500)), barItem(B, at(501))}, layout, 500), (std::set{A, B}));
    EXPECT_TRUE(driftedItems({barItem(A, at(501)), barItem(B, at(500))}, layout, 500).empty());
    EXPECT_EQ(driftedItems({barItem(A, at(0)), barItem(B, at(1))}, layout, std::nullopt), (std::set{A, B}));

    // Dormant, zero-width, system and unplaced items never drift.
    const MenuBarItemID clock = item("com.apple.controlcenter");
    EXPECT_TRUE(driftedItems({dormant(A), barItem(B, at(900, 0)), barItem(clock, at(100)), barItem(C, at(100))},
                             layoutOf({A, clock}, {B}), 500)
                    .empty());
}

TEST(Drift, Verdicts) {
    const auto layout = layoutOf({A}, {B, C});
    struct Case {
        const char* what;
        std::vector<MenuBarItem> items;
        DriftVerdict verdict;
    };
    const std::vector<Case> cases{
        {"no laid-out items", {}, DriftVerdict::noDrift()},
        {"all tucked", {barItem(A, at(600)), barItem(B, at(-50)), barItem(C, at(-20))}, DriftVerdict::noDrift()},
        {"one hidden item peeks", {barItem(B, at(300)), barItem(C, at(-20))}, DriftVerdict::peeking()},
        {"one hidden item drifted", {barItem(B, at(600)), barItem(C, at(-20))}, DriftVerdict::driftedItems({B})},
        {"both show, one drifted too", {barItem(B, at(600)), barItem(C, at(300))}, DriftVerdict::nothingHidden()},
        {"shown item drifted", {barItem(A, at(300)), barItem(B, at(-50)), barItem(C, at(-20))},
         DriftVerdict::driftedItems({A})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(driftVerdict(c.items, layout, 500, 0), c.verdict) << c.what;
    }
    // A single hidden-lane item never makes nothing-hidden.
    EXPECT_EQ(driftVerdict({barItem(B, at(300))}, layoutOf({}, {B}), 500, 0), DriftVerdict::peeking());
}

TEST(Drift, SignatureSortsBundles) {
    EXPECT_EQ(driftSignature({item("com.z"), item("com.b", 1), item("com.b", 2)}), "com.b,com.b,com.z");
    EXPECT_EQ(driftSignature({}), "");
}

TEST(Adoption, OfferedOnTheSecondPassInOneLane) {
    std::map<MenuBarItemID, LaneSighting> seen;
    const auto layout = layoutOf({A}, {});
    const std::set<std::string> churning{"com.c"};
    auto pass = [&](std::vector<MenuBarItem> items) { return adoptions(items, layout, churning, seen, 2); };

    EXPECT_TRUE(pass({barItem(A, at(600)), barItem(B, at(300), Section::hidden), barItem(C, at(400))}).empty());
    EXPECT_EQ(seen.size(), 2u);  // the placed item takes no part
    auto adopted = pass({barItem(B, at(300), Section::hidden), barItem(C, at(400))});
    EXPECT_EQ(adopted, (std::vector<std::pair<MenuBarItemID, Section>>{{B, Section::hidden}}));
    EXPECT_EQ(seen.at(C), (LaneSighting{Section::shown, 2}));  // churning: counted, never offered

    EXPECT_TRUE(pass({barItem(B, at(600), Section::shown)}).empty());  // a new lane starts again
    EXPECT_EQ(seen.at(B), (LaneSighting{Section::shown, 1}));
    EXPECT_FALSE(seen.contains(C));  // missing from a pass loses its sighting
}

TEST(Adoption, RetireRecordsTheItemWhereItStands) {
    SectionLayout layout = layoutOf({A, B}, {B, C});
    std::map<MenuBarItemID, rt::Date> laneFailed{{B, rt::Date{5}}, {C, rt::Date{6}}};
    std::map<MenuBarItemID, std::int64_t> laneFailedRuns{{B, 2}};
    std::set<MenuBarItemID> unmovable;
    const auto record = retire(B, Section::hidden, layout, {laneFailed, laneFailedRuns, unmovable});
    EXPECT_EQ(layout, layoutOf({A}, {C, B}));
    EXPECT_EQ(unmovable, std::set{B});
    EXPECT_FALSE(laneFailed.contains(B));
    EXPECT_TRUE(laneFailed.contains(C));
    EXPECT_TRUE(laneFailedRuns.empty());
    EXPECT_EQ(record, rt::json::parse(R"({"kind": "adopt", "item": "com.b", "lane": "hidden",
        "reason": "lane drag refused on 2 runs, still out of place 45s later"})"));
}

TEST(Adoption, IdentityChurn) {
    std::map<std::string, std::set<MenuBarItemID>> seen{
        {"com.none", {item("com.none", 0), item("com.none", 1)}},
        {"com.three", {item("com.three", 0), item("com.three", 1), item("com.three", 2)}},
        {"com.four", {item("com.four", 0), item("com.four", 1), item("com.four", 2), item("com.four", 3)}},
        {"pid:42", {item("pid:42", 0), item("pid:42", 1)}},
        {"com.apple.controlcenter", {item("com.apple.controlcenter", 0), item("com.apple.controlcenter", 1)}},
    };
    std::vector<MenuBarItem> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(barItem(item("com.three", i), at(100.0 + i * 30)));
        items.push_back(barItem(item("com.four", i), at(300.0 + i * 30)));
    }
    items.push_back(dormant(item("com.none")));
    const auto churn = identityChurn(items, seen);
    ASSERT_EQ(churn.size(), 2u);
    EXPECT_EQ(churn[0], rt::json::parse(R"({"bundleID": "com.four", "identities": 4, "liveItems": 3})"));
    EXPECT_EQ(churn[1], rt::json::parse(R"({"bundleID": "com.none", "identities": 2, "liveItems": 0})"));
}

}  // namespace
}  // namespace zorvel::classic
