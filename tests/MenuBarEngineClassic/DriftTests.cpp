#include <gtest/gtest.h>

#include "ItemFixture.hpp"
#include "MenuBarEngine/Adoption.hpp"
#include "MenuBarEngine/ReconcileRecords.hpp"
#include "MenuBarEngineClassic/Drift.hpp"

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
    EXPECT_TRUE(
        driftedItems({dormant(A), barItem(B, at(900, 0)), barItem(clock, at(100)), barItem(C, at(100))},
                     layoutOf({A, clock}, {B}), 500)
            .empty());
}

// "noDrift", "peeking", "nothingHidden" or the drifted bundle identifiers.
std::string describe(const DriftVerdict& verdict) {
    if (verdict.isNoDrift()) return "noDrift";
    if (verdict.isNothingHidden()) return "nothingHidden";
    if (const auto* d = verdict.drifted()) return "drifted:" + ReconcileRecords::driftSignature(d->items);
    return "peeking";
}

TEST(Drift, Verdicts) {
    const auto layout = layoutOf({A}, {B, C});
    struct Case {
        const char* what;
        std::vector<MenuBarItem> items;
        std::string verdict;
    };
    const std::vector<Case> cases{
        {"no laid-out items", {}, "noDrift"},
        {"all tucked", {barItem(A, at(600)), barItem(B, at(-50)), barItem(C, at(-20))}, "noDrift"},
        {"one hidden item peeks", {barItem(B, at(300)), barItem(C, at(-20))}, "peeking"},
        {"one hidden item drifted", {barItem(B, at(600)), barItem(C, at(-20))}, "drifted:com.b"},
        {"both show, one drifted too", {barItem(B, at(600)), barItem(C, at(300))}, "nothingHidden"},
        {"shown item drifted",
         {barItem(A, at(300)), barItem(B, at(-50)), barItem(C, at(-20))},
         "drifted:com.a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(driftVerdict(c.items, layout, 500, 0)), c.verdict) << c.what;
    }
    // A single hidden-lane item never makes nothing-hidden.
    EXPECT_EQ(describe(driftVerdict({barItem(B, at(300))}, layoutOf({}, {B}), 500, 0)), "peeking");
}

TEST(Drift, SignatureSortsBundles) {
    EXPECT_EQ(ReconcileRecords::driftSignature({item("com.z"), item("com.b", 1), item("com.b", 2)}), "com.b,com.b,com.z");
    EXPECT_EQ(ReconcileRecords::driftSignature({}), "");
}

TEST(Adoption, OfferedOnTheSecondPassInOneLane) {
    std::map<MenuBarItemID, LaneSighting> seen;
    const auto layout = layoutOf({A}, {});
    const std::set<std::string> churning{"com.c"};
    auto pass = [&](std::vector<MenuBarItem> items) { return adoptions(items, layout, churning, seen, 2); };

    EXPECT_TRUE(
        pass({barItem(A, at(600)), barItem(B, at(300), Section::hidden), barItem(C, at(400))}).empty());
    EXPECT_EQ(seen.size(), 2u);  // the placed item takes no part
    auto adopted = pass({barItem(B, at(300), Section::hidden), barItem(C, at(400))});
    EXPECT_EQ(adopted, (std::vector<std::pair<MenuBarItemID, Section>>{{B, Section::hidden}}));
    EXPECT_EQ(seen.at(C), (LaneSighting{Section::shown, 2}));  // churning: counted, never offered

    EXPECT_TRUE(pass({barItem(B, at(600), Section::shown)}).empty());  // a new lane starts again
    EXPECT_EQ(seen.at(B), (LaneSighting{Section::shown, 1}));
    EXPECT_FALSE(seen.contains(C));  // missing from a pass loses its sighting
}

}  // namespace
}  // namespace zorvel::classic
