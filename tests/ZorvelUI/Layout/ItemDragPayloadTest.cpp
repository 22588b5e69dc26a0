#include "ZorvelUI/Layout/ItemDragPayload.hpp"

#include <gtest/gtest.h>

namespace zorvel {
namespace {

MenuBarItemID identity(std::string bundleID, std::optional<std::string> axIdentifier, std::optional<std::string> title,
                       std::int64_t ordinal) {
    return MenuBarItemID{std::move(bundleID), std::move(axIdentifier), std::move(title), ordinal};
}

TEST(ItemDragPayload, WritesOnlyTheKeysAnIdentityHas) {
    struct Case {
        MenuBarItemID id;
        const char* json;
    };
    const Case cases[] = {
        {identity("com.example.Clock", std::nullopt, std::nullopt, 2), R"({"bundleID":"com.example.Clock","ordinal":2})"},
        {identity("com.example.Clock", std::nullopt, "", 0),
         R"({"bundleID":"com.example.Clock","ordinal":0,"title":""})"},
        {identity("a", "ax", "T", 1),
         R"({"axIdentifier":"ax","bundleID":"a","ordinal":1,"title":"T"})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemDragPayload::encoded(c.id), c.json);
        auto back = ItemDragPayload::decoded(c.json);
        ASSERT_TRUE(back) << c.json;
        EXPECT_EQ(back->title, c.id.title) << c.json;
        EXPECT_EQ(back->axIdentifier, c.id.axIdentifier) << c.json;
        EXPECT_EQ(*back, c.id);
    }
}

TEST(ItemDragPayload, ReadsWhatAnIdentityNeedsAndRefusesTheRest) {
    auto withExtraKeys = ItemDragPayload::decoded(R"({"ordinal":3,"extra":[1,{"x":2}],"bundleID":"b"})");
    ASSERT_TRUE(withExtraKeys);
    EXPECT_EQ(withExtraKeys->bundleID, "b");
    EXPECT_EQ(withExtraKeys->ordinal, 3);

    auto nullIdentifier = ItemDragPayload::decoded(R"({"bundleID":"b","ordinal":0,"axIdentifier":null})");
    ASSERT_TRUE(nullIdentifier);
    EXPECT_FALSE(nullIdentifier->axIdentifier);

    for (const char* bad : {R"({"bundleID":"b"})", R"({"bundleID":1,"ordinal":0})", R"({"bundleID":"b","ordinal":1.5})",
                            R"(["b",0])", "", "{", "null", R"({"bundleID":"b","ordinal":0,"title":7})"})
        EXPECT_FALSE(ItemDragPayload::decoded(bad)) << bad;
}

}  // namespace
}  // namespace zorvel
