#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "MenuBarEngine/MenuBarItemID.hpp"
#include "MenuBarEngine/Section.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {
namespace {

MenuBarItemID id(std::string bundleID, std::optional<std::string> axIdentifier,
                 std::optional<std::string> title, std::int64_t ordinal) {
    return MenuBarItemID{std::move(bundleID), std::move(axIdentifier), std::move(title), ordinal};
}

struct IdentityCase {
    const char* name;
    MenuBarItemID a;
    MenuBarItemID b;
    bool equal;
};

const std::vector<IdentityCase>& identityCases() {
    static const std::vector<IdentityCase> cases = {
        {"same identifier, other title and ordinal", id("com.a", "x", "One", 0), id("com.a", "x", "Two", 5),
         true},
        {"identifier against none, both ordinal 0", id("com.a", "x", {}, 0), id("com.a", {}, {}, 0), false},
        {"empty identifier counts as none", id("com.a", "", {}, 2), id("com.a", {}, {}, 2), true},
        {"bundle identifiers differ in case", id("com.A", {}, {}, 0), id("com.a", {}, {}, 0), false},
        {"identifiers differ in case", id("com.a", "X", {}, 0), id("com.a", "x", {}, 0), false},
        {"other bundle, same identifier", id("com.a", "x", {}, 0), id("com.b", "x", {}, 0), false},
        {"no identifier, titles differ", id("com.a", {}, "One", 1), id("com.a", {}, "Two", 1), true},
        {"no identifier, ordinals differ", id("com.a", {}, {}, 1), id("com.a", {}, {}, 2), false},
    };
    return cases;
}

TEST(MenuBarItemID, EqualityHashAndOrderFollowTheIdentityRules) {
    std::hash<MenuBarItemID> hash;
    for (const auto& c : identityCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ((c.a <=> c.b) == 0, c.equal);
        // Neither sorts before the other exactly when they are the same identity.
        EXPECT_EQ(!(c.a < c.b) && !(c.b < c.a), c.equal);
        if (c.equal) {
            EXPECT_EQ(hash(c.a), hash(c.b));
            EXPECT_EQ(std::hash<MenuBarItemID::Discriminator>{}(c.a.discriminator()),
                      std::hash<MenuBarItemID::Discriminator>{}(c.b.discriminator()));
        }
    }
}

TEST(MenuBarItemID, HashedAndSortedContainersCollapseTheSameIdentities) {
    std::unordered_set<MenuBarItemID> hashed;
    std::set<MenuBarItemID> sorted;
    std::size_t distinct = 0;
    for (const auto& c : identityCases()) {
        for (const auto* item : {&c.a, &c.b}) {
            bool isNew = hashed.insert(*item).second;
            EXPECT_EQ(sorted.insert(*item).second, isNew) << c.name;
            distinct += isNew;
        }
    }
    EXPECT_EQ(hashed.size(), distinct);
    EXPECT_EQ(sorted.size(), distinct);
    EXPECT_TRUE(hashed.contains(id("com.a", "x", "Another title", 99)));
    EXPECT_TRUE(sorted.contains(id("com.a", "", {}, 2)));
}

TEST(MenuBarItemID, DiscriminatorIsTheNonEmptyIdentifierElseTheOrdinal) {
    using D = MenuBarItemID::Discriminator;
    EXPECT_EQ(id("com.a", "x", {}, 7).discriminator(), D::identifier("x"));
    EXPECT_EQ(id("com.a", "", {}, 7).discriminator(), D::slot(7));
    EXPECT_EQ(id("com.a", {}, {}, -1).discriminator(), D::slot(-1));
    EXPECT_NE(D::identifier("0"), D::slot(0));
}

TEST(MenuBarItemID, SystemPinnedBundleIdentifiers) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"com.apple.controlcenter", true},
        {"com.apple.controlcenter.clock", true},
        {"com.apple.systemuiserver", true},
        {"com.apple.Spotlight", true},
        {"com.apple.Siri", true},
        {"com.apple.MenuBarAgent", true},
        {"com.apple.campo", true},
        {"com.apple.Spotlight.helper", false},
        {"com.apple.spotlight", false},
        {"com.apple.ControlCenter", false},
        {"xcom.apple.controlcenter", false},
        {"com.getdropbox.dropbox", false},
    };
    for (const auto& [bundleID, pinned] : cases) {
        EXPECT_EQ(MenuBarItemID::isSystemPinned(bundleID), pinned) << bundleID;
        EXPECT_EQ(id(bundleID, {}, {}, 0).isSystemPinned(), pinned) << bundleID;
    }
}

TEST(MenuBarItemID, EphemeralBundleIdentifiers) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"pid:123", true}, {"pid:", true}, {"app pid:123", false}, {"PID:123", false}, {"com.a", false}};
    for (const auto& [bundleID, ephemeral] : cases) {
        EXPECT_EQ(MenuBarItemID::isEphemeral(bundleID), ephemeral) << bundleID;
        EXPECT_EQ(id(bundleID, {}, {}, 0).isEphemeral(), ephemeral) << bundleID;
    }
}

TEST(MenuBarItemID, StableKeyLeavesTheTitleOut) {
    EXPECT_EQ(id("com.a", "clock", "Clock", 3).stableKey(), "com.a#clock##3");
    EXPECT_EQ(id("com.a", "clock", "Other", 3).stableKey(), "com.a#clock##3");
    EXPECT_EQ(id("com.a", {}, "Clock", 0).stableKey(), "com.a###0");
    EXPECT_EQ(id("pid:42", "", {}, -2).stableKey(), "pid:42###-2");
}

TEST(MenuBarItemIDJson, WritesOptionalKeysOnlyWhenPresent) {
    EXPECT_EQ(rt::json::write(toJson(id("com.a/b", {}, {}, 0))), R"({"bundleID":"com.a\/b","ordinal":0})");
    EXPECT_EQ(rt::json::write(toJson(id("com.a", "", "Wi-Fi", -4))),
              R"({"axIdentifier":"","bundleID":"com.a","ordinal":-4,"title":"Wi-Fi"})");
}

TEST(MenuBarItemIDJson, ReadsBackWhatItWrites) {
    for (const auto& original :
         {id("com.a", "x", "Title", 9), id("com.a", "", {}, -1), id("pid:7", {}, "T", 0)}) {
        auto json = toJson(original);
        auto decoded = MenuBarItemID::fromJson(rt::json::Reader(json));
        EXPECT_EQ(decoded.bundleID, original.bundleID);
        EXPECT_EQ(decoded.axIdentifier, original.axIdentifier);
        EXPECT_EQ(decoded.title, original.title);
        EXPECT_EQ(decoded.ordinal, original.ordinal);
    }
}

TEST(MenuBarItemIDJson, NullOptionalsReadAsAbsentAndOtherKeysAreIgnored) {
    auto json =
        rt::json::parse(R"({"bundleID":"com.a","axIdentifier":null,"title":null,"ordinal":3,"extra":[1]})");
    auto decoded = MenuBarItemID::fromJson(rt::json::Reader(json));
    EXPECT_EQ(decoded.axIdentifier, std::nullopt);
    EXPECT_EQ(decoded.title, std::nullopt);
    EXPECT_EQ(decoded.ordinal, 3);
}

TEST(MenuBarItemIDJson, RejectsMissingOrMistypedRequiredKeys) {
    for (const char* text : {R"({"bundleID":"com.a"})", R"({"ordinal":0})",
                             R"({"bundleID":"com.a","ordinal":1.5})", R"({"bundleID":7,"ordinal":0})",
                             R"({"bundleID":"com.a","ordinal":0,"title":3})", R"(["com.a",0])"}) {
        auto json = rt::json::parse(text);
        EXPECT_THROW(MenuBarItemID::fromJson(rt::json::Reader(json)), rt::json::DecodeError) << text;
    }
}

TEST(SectionJson, ReadsExactlyTheRawValues) {
    for (Section section : allSections) {
        auto json = toJson(section);
        EXPECT_EQ(sectionFromJson(rt::json::Reader(json)), section);
        EXPECT_EQ(sectionFromRawValue(rawValue(section)), section);
    }
    EXPECT_EQ(sectionFromRawValue("Shown"), std::nullopt);
    EXPECT_EQ(sectionFromRawValue("alwayshidden"), std::nullopt);

    rt::json::Value wrongCase = "Hidden";
    try {
        sectionFromJson(rt::json::Reader(wrongCase, "section"));
        ADD_FAILURE() << "a lane name in the wrong case was accepted";
    } catch (const rt::json::DecodeError& error) {
        EXPECT_EQ(error.path, "section");
        EXPECT_NE(std::string(error.what()).find("invalid String value Hidden"), std::string::npos);
    }
    rt::json::Value notAString = 1;
    EXPECT_THROW(sectionFromJson(rt::json::Reader(notAString)), rt::json::DecodeError);
}

}  // namespace
}  // namespace zorvel
