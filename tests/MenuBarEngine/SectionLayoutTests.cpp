#include <gtest/gtest.h>

#include "MenuBarEngine/SectionLayout.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {
namespace {

MenuBarItemID app(std::string bundleID, std::optional<std::string> title = {}) {
    return MenuBarItemID{std::move(bundleID), std::nullopt, std::move(title), 0};
}

const MenuBarItemID A = app("com.a");
const MenuBarItemID B = app("com.b");
const MenuBarItemID C = app("com.c");

SectionLayout layout(SectionLayout::Lanes lanes) {
    return SectionLayout{std::move(lanes)};
}

SectionLayout lanes(std::vector<MenuBarItemID> alwaysHidden, std::vector<MenuBarItemID> hidden,
                    std::vector<MenuBarItemID> shown) {
    return layout({{Section::alwaysHidden, std::move(alwaysHidden)},
                   {Section::hidden, std::move(hidden)},
                   {Section::shown, std::move(shown)}});
}

std::string bundles(const std::vector<MenuBarItemID>& ids) {
    std::string out;
    for (const auto& id : ids) out += (out.empty() ? "" : ",") + id.bundleID;
    return out;
}

// Lane by lane bundle identifiers, so a failure shows what went where.
std::string describe(const SectionLayout& layout) {
    std::string out;
    for (Section lane : SectionLayout::precedence) {
        out += std::string(rawValue(lane)) + (layout.sections.contains(lane) ? "=" : "~") + "[" +
               bundles(layout.ids(lane)) + "] ";
    }
    return out;
}

TEST(SectionLayout, NormalizingKeepsEachIdentityOnceInTheLaneThatWins) {
    struct Case {
        const char* name;
        SectionLayout input;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"hidden wins over shown", layout({{Section::shown, {A, B}}, {Section::hidden, {B}}}),
         "alwaysHidden=[] hidden=[com.b] shown=[com.a] "},
        {"always hidden wins over hidden", layout({{Section::hidden, {A, C}}, {Section::alwaysHidden, {A}}}),
         "alwaysHidden=[com.a] hidden=[com.c] shown=[] "},
        {"first of a lane's repeats stays", layout({{Section::shown, {A, B, A, C, B}}}),
         "alwaysHidden=[] hidden=[] shown=[com.a,com.b,com.c] "},
        {"system and ephemeral identities go",
         layout(
             {{Section::shown, {app("com.apple.controlcenter"), A, app("pid:12"), app("com.apple.Siri")}}}),
         "alwaysHidden=[] hidden=[] shown=[com.a] "},
        {"an empty map gains three empty lanes", SectionLayout{}, "alwaysHidden=[] hidden=[] shown=[] "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(c.input.normalized()), c.expected) << c.name;
    }
}

TEST(SectionLayout, NormalizingTreatsIdentifiedItemsAsOneAndKeepsTheFirstTitle) {
    MenuBarItemID first{"com.a", "clock", "Clock", 0};
    MenuBarItemID second{"com.a", "clock", "Uhr", 4};
    auto normalized = layout({{Section::hidden, {second}}, {Section::shown, {first}}}).normalized();
    ASSERT_EQ(normalized.ids(Section::hidden).size(), 1u);
    EXPECT_EQ(normalized.ids(Section::hidden)[0].title, "Uhr");
    EXPECT_TRUE(normalized.ids(Section::shown).empty());

    auto sameLane = layout({{Section::shown, {first, second}}}).normalized();
    ASSERT_EQ(sameLane.ids(Section::shown).size(), 1u);
    EXPECT_EQ(sameLane.ids(Section::shown)[0].title, "Clock");
}

TEST(SectionLayout, BuildingDoesNotClean) {
    auto raw = layout({{Section::shown, {app("com.apple.controlcenter"), app("pid:3"), A, A}}});
    EXPECT_EQ(raw.ids(Section::shown).size(), 4u);
    EXPECT_EQ(raw.sections.size(), 1u);
}

TEST(SectionLayout, SectionOfLooksInPrecedenceOrder) {
    auto raw = layout({{Section::shown, {B, A}}, {Section::hidden, {A}}, {Section::alwaysHidden, {A}}});
    EXPECT_EQ(raw.section(app("com.a", "another title")), Section::alwaysHidden);
    EXPECT_EQ(raw.section(B), Section::shown);
    EXPECT_EQ(raw.section(C), std::nullopt);
    EXPECT_EQ(SectionLayout{}.section(A), std::nullopt);
}

TEST(SectionLayout, EqualityComparesLanesInOrderAndIgnoresTitles) {
    EXPECT_EQ(layout({{Section::shown, {}}}), SectionLayout{});
    EXPECT_EQ(lanes({}, {}, {}), SectionLayout{});
    EXPECT_EQ(layout({{Section::hidden, {app("com.a", "One")}}}),
              layout({{Section::hidden, {app("com.a", "Two")}}}));
    EXPECT_NE(layout({{Section::shown, {A, B}}}), layout({{Section::shown, {B, A}}}));
    EXPECT_NE(layout({{Section::shown, {A}}}), layout({{Section::shown, {A, A}}}));
    EXPECT_NE(layout({{Section::shown, {A}}}), layout({{Section::hidden, {A}}}));
}

TEST(SectionLayout, ForgettingDropsOneApplicationEverywhereAndKeepsDuplicates) {
    auto raw = layout({{Section::shown, {A, B, A, app("pid:3")}}, {Section::hidden, {B, C}}});
    auto kept = raw.forgetting([](const std::string& bundleID) { return bundleID != "com.b"; });
    EXPECT_EQ(describe(kept), "alwaysHidden=[] hidden=[com.c] shown=[com.a,com.a,pid:3] ");
}

TEST(SectionLayoutJson, WritesOnlyTheLanesTheMapHoldsSortedByName) {
    EXPECT_EQ(rt::json::write(toJson(SectionLayout{})), "[]");
    EXPECT_EQ(
        rt::json::write(toJson(SectionLayout{}.normalized())),
        R"([{"ids":[],"section":"alwaysHidden"},{"ids":[],"section":"hidden"},{"ids":[],"section":"shown"}])");
    auto written = layout({{Section::shown, {MenuBarItemID{"com.a", "x", "T", 1}}}, {Section::hidden, {}}});
    EXPECT_EQ(rt::json::write(toJson(written), rt::json::Style::pretty),
              "[\n"
              "  {\n"
              "    \"ids\" : [],\n"
              "    \"section\" : \"hidden\"\n"
              "  },\n"
              "  {\n"
              "    \"ids\" : [\n"
              "      {\n"
              "        \"axIdentifier\" : \"x\",\n"
              "        \"bundleID\" : \"com.a\",\n"
              "        \"ordinal\" : 1,\n"
              "        \"title\" : \"T\"\n"
              "      }\n"
              "    ],\n"
              "    \"section\" : \"shown\"\n"
              "  }\n"
              "]");
}

SectionLayout read(const char* text) {
    auto json = rt::json::parse(text);
    return SectionLayout::fromJson(rt::json::Reader(json, "layout"));
}

TEST(SectionLayoutJson, ReadsANormalisedLayoutWithTheLastEntryOfALaneWinning) {
    EXPECT_EQ(describe(read("[]")), "alwaysHidden=[] hidden=[] shown=[] ");
    auto decoded = read(R"([
        {"section":"hidden","ids":[{"bundleID":"com.a","ordinal":0}]},
        {"section":"shown","ids":[{"bundleID":"com.b","ordinal":0},{"bundleID":"pid:9","ordinal":0}],"note":1},
        {"section":"hidden","ids":[{"bundleID":"com.c","ordinal":0},{"bundleID":"com.b","ordinal":0}]}
    ])");
    EXPECT_EQ(describe(decoded), "alwaysHidden=[] hidden=[com.c,com.b] shown=[] ");
}

TEST(SectionLayoutJson, RoundTripsToTheNormalisedLayout) {
    auto original =
        layout({{Section::shown, {A, app("com.apple.controlcenter")}}, {Section::alwaysHidden, {C, A}}});
    auto json = toJson(original);
    EXPECT_EQ(SectionLayout::fromJson(rt::json::Reader(json)), original.normalized());
}

TEST(SectionLayoutJson, AnyBadEntryFailsTheWholeRead) {
    for (const char* text : {
             R"({"section":"shown","ids":[]})",
             R"([{"section":"Shown","ids":[]}])",
             R"([{"section":"shown"}])",
             R"([{"ids":[]}])",
             R"([{"section":"shown","ids":{}}])",
             R"([{"section":"shown","ids":[]}, {"section":"hidden","ids":[{"bundleID":"com.a"}]}])",
             R"(["shown"])",
         }) {
        EXPECT_THROW(read(text), rt::json::DecodeError) << text;
    }
}

}  // namespace
}  // namespace zorvel
