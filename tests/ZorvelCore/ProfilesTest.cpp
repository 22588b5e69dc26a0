#include <gtest/gtest.h>

#include "ZorvelCore/JSONStore.hpp"
#include "ZorvelCore/Profiles.hpp"

namespace {

using namespace zorvel;

const rt::Uuid idA = *rt::Uuid::parse("6F1C2D8E-0B1A-4C55-9D3E-7A2B1C0D9E8F");
const rt::Uuid idB = *rt::Uuid::parse("00000000-0000-4000-8000-000000000002");

SectionLayout layoutWith(const char* bundleID) {
    SectionLayout layout;
    layout.sections[Section::hidden] = {MenuBarItemID{bundleID, std::nullopt, std::nullopt, 0}};
    return layout;
}

rt::json::Value encoded(const ProfileSet& set) {
    return encodeJson(set, DateForm::referenceSeconds);
}
ProfileSet decoded(const rt::json::Value& json) {
    return decodeJson<ProfileSet>(json, DateForm::referenceSeconds);
}

TEST(Profiles, ActiveIsTheFirstProfileWithTheActiveID) {
    const Profile a{idA, "Work", layoutWith("com.a")};
    const Profile b{idB, "Home", layoutWith("com.b")};
    const Profile aAgain{idA, "Copy", {}};
    EXPECT_EQ(ProfileSet({a, b}, std::nullopt).active(), nullptr);
    EXPECT_EQ(ProfileSet({a}, idB).active(), nullptr);
    EXPECT_EQ(ProfileSet({}, idB).active(), nullptr);
    const ProfileSet set{{b, a, aAgain}, idA};
    ASSERT_NE(set.active(), nullptr);
    EXPECT_EQ(set.active()->name, "Work");
}

TEST(Profiles, AbsentValuesStayAbsentAndPresentOnesAreWrittenWhole) {
    const ProfileSet bare{{Profile{idA, "", {}}}, std::nullopt};
    const auto json = encoded(bare);
    EXPECT_EQ(rt::json::write(json),
              R"({"profiles":[{"id":"6F1C2D8E-0B1A-4C55-9D3E-7A2B1C0D9E8F","layout":[],"name":""}]})");
    EXPECT_EQ(decoded(json), bare);

    const ProfileSet full{{Profile{idB, "Home", layoutWith("com.b"), Appearance{}, KeyShortcut{1, 0x100000}}},
                          idA};
    const auto fullJson = encoded(full);
    EXPECT_EQ(fullJson["activeID"], idA.string());
    EXPECT_EQ(fullJson["profiles"][0]["appearance"].size(), 6u);
    EXPECT_EQ(decoded(fullJson), full);

    auto lowerCase = fullJson;
    lowerCase["activeID"] = "6f1c2d8e-0b1a-4c55-9d3e-7a2b1c0d9e8f";
    lowerCase["profiles"][0]["shortcut"] = nullptr;
    lowerCase["extra"] = 1;
    auto read = decoded(lowerCase);
    EXPECT_EQ(read.activeID, idA);
    EXPECT_EQ(read.profiles[0].shortcut, std::nullopt);
}

TEST(Profiles, EqualityIsOrderAndFieldSensitive) {
    const Profile a{idA, "A", {}}, b{idB, "B", {}};
    EXPECT_NE(ProfileSet({a, b}, std::nullopt), ProfileSet({b, a}, std::nullopt));
    Profile a2 = a, a3 = a;
    a2.shortcut = KeyShortcut{1, 0x100000};
    a3.shortcut = KeyShortcut{1, 0x180000};
    EXPECT_NE(ProfileSet({a2}, std::nullopt), ProfileSet({a3}, std::nullopt));
}

TEST(Profiles, OneBadProfileFailsTheWholeSetButTheStoreSuppliesAMissingList) {
    auto json = encoded(ProfileSet{{Profile{idA, "A", {}}, Profile{idB, "B", {}}}, std::nullopt});
    for (const char* key : {"id", "name", "layout"}) {
        auto broken = json;
        broken["profiles"][1].erase(key);
        EXPECT_THROW(decoded(broken), rt::json::DecodeError) << key;
    }
    auto badID = json;
    badID["profiles"][0]["id"] = "not-a-uuid";
    EXPECT_THROW(decoded(badID), rt::json::DecodeError);
    auto badActive = json;
    badActive["activeID"] = 7;
    EXPECT_THROW(decoded(badActive), rt::json::DecodeError);

    EXPECT_THROW(decoded(rt::json::parse(R"({"activeID": null})")), rt::json::DecodeError);
    EXPECT_EQ(JSONStore<ProfileSet>::decodeStored(R"({"activeID": null})", ProfileSet{}), ProfileSet{});
}

}  // namespace
