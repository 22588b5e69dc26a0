#include <gtest/gtest.h>

#include "Runtime/Random.hpp"
#include "ZorvelCore/Rules/TriggerSet.hpp"

namespace zorvel {
namespace {

using A = TriggerAction;
using C = TriggerCondition;

const rt::Uuid ruleID = *rt::Uuid::parse("0F8E7A52-3C1B-4D2E-9A6F-1B2C3D4E5F60");
const rt::Uuid profileID = *rt::Uuid::parse("A1B2C3D4-E5F6-4711-8899-AABBCCDDEEFF");

MenuBarItemID item(std::string bundleID, std::optional<std::string> ax = std::nullopt,
                   std::int64_t ordinal = 0) {
    return MenuBarItemID{
        .bundleID = std::move(bundleID), .axIdentifier = std::move(ax), .title = "Title", .ordinal = ordinal};
}

TriggerSet decode(std::string_view text) {
    rt::json::Value json = rt::json::parse(text);
    return TriggerSet::fromJson(rt::json::Reader(json));
}

TEST(TriggerAction, DeclarativeAndSummary) {
    struct Row {
        A action;
        bool declarative;
        const char* summary;
    };
    const Row rows[] = {
        {A::revealHidden(), true, "reveal hidden items"},
        {A::hideHidden(), true, "hide hidden items"},
        {A::switchProfile(profileID), true, "switch profile"},
        {A::moveItem(item("com.a"), Section::alwaysHidden), true, "move item to alwaysHidden"},
        {A::revealItem(item("com.a")), false, "reveal item"},
        {A::notify("Hello"), false, "send a notification"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.action.isDeclarative(), row.declarative) << row.summary;
        EXPECT_EQ(row.action.summary(), row.summary);
    }
}

TEST(TriggerAction, EqualityFollowsItemIdentity) {
    // The title never counts; an Accessibility identifier on one side only never matches.
    EXPECT_EQ(A::revealItem(item("com.a", "clock", 1)), A::revealItem(item("com.a", "clock", 2)));
    EXPECT_NE(A::revealItem(item("com.a", "clock")), A::revealItem(item("com.a")));
    EXPECT_EQ(A::revealItem(item("com.a", std::nullopt, 3)).hash(),
              A::revealItem(item("com.a", "", 3)).hash());
    EXPECT_NE(A::moveItem(item("com.a"), Section::hidden), A::moveItem(item("com.a"), Section::shown));
    EXPECT_NE(A::revealItem(item("com.a")), A::moveItem(item("com.a"), Section::shown));
    EXPECT_EQ(A::notify("Caf\u00E9"), A::notify("Cafe\u0301"));
}

TEST(TriggerSet, WorkedExampleEncodesAsStored) {
    TriggerSet set{{TriggerRule{ruleID, "Low battery", true,
                                C::allOf({C::onBattery(), C::notOf(C::charging())}), A::revealHidden()}}};
    EXPECT_EQ(rt::json::write(toJson(set)),
              R"({"rules":[{"action":{"revealHidden":{}},"condition":{"allOf":{"_0":[{"onBattery":{}},)"
              R"({"not":{"_0":{"charging":{}}}}]}},"id":"0F8E7A52-3C1B-4D2E-9A6F-1B2C3D4E5F60",)"
              R"("isEnabled":true,"name":"Low battery"}]})");
    EXPECT_EQ(
        rt::json::write(toJson(A::moveItem(item("com.a", "clock"), Section::hidden))),
        R"({"moveItem":{"_0":{"axIdentifier":"clock","bundleID":"com.a","ordinal":0,"title":"Title"},"_1":"hidden"}})");
}

TEST(TriggerSet, RoundTripsEveryActionInOrder) {
    rt::Random random(7);
    std::vector<A> actions = {A::revealHidden(),
                              A::hideHidden(),
                              A::switchProfile(profileID),
                              A::moveItem(item("com.a", "x"), Section::alwaysHidden),
                              A::revealItem(item("com.b")),
                              A::notify("Back \"home\" / soon\n")};
    TriggerSet set;
    for (std::size_t i = 0; i < actions.size(); ++i)
        set.rules.push_back({rt::Uuid::random(random), "Rule " + std::to_string(i), i % 2 == 0,
                             C::batteryBelow(static_cast<std::int64_t>(i * 10)), actions[i]});
    TriggerSet decoded = decode(rt::json::write(toJson(set), rt::json::Style::pretty));
    EXPECT_EQ(decoded, set);
    EXPECT_EQ(decoded.rules[3].action.item().axIdentifier, "x");
    EXPECT_EQ(decoded.rules[3].action.item().title, "Title");
}

TEST(TriggerSet, DecodingFailures) {
    const std::string good = R"({"id":"0f8e7a52-3c1b-4d2e-9a6f-1b2c3d4e5f60","name":"n","isEnabled":true,)"
                             R"("condition":{"onBattery":{}},"action":{"revealHidden":{}},"extra":1})";
    EXPECT_EQ(decode(R"({"rules":[)" + good + "]}").rules.at(0).id, ruleID);
    EXPECT_TRUE(decode(R"({"rules":[]})").rules.empty());

    const char* bad[] = {
        R"({})",
        R"({"rules":{}})",
        R"({"rules":[{"id":"0F8E7A52-3C1B-4D2E-9A6F-1B2C3D4E5F60","name":"n","condition":{"onBattery":{}},"action":{"revealHidden":{}}}]})",
        R"({"rules":[{"id":"not-a-uuid","name":"n","isEnabled":true,"condition":{"onBattery":{}},"action":{"revealHidden":{}}}]})",
        R"({"rules":[{"id":"0F8E7A52-3C1B-4D2E-9A6F-1B2C3D4E5F60","name":"n","isEnabled":1,"condition":{"onBattery":{}},"action":{"revealHidden":{}}}]})",
        R"({"rules":[{"id":"0F8E7A52-3C1B-4D2E-9A6F-1B2C3D4E5F60","name":"n","isEnabled":true,"condition":{"onBattery":{}},"action":{"moveItem":{"_0":{"bundleID":"a","ordinal":0},"_1":"nowhere"}}}]})",
        R"({"rules":[{"id":"0F8E7A52-3C1B-4D2E-9A6F-1B2C3D4E5F60","name":"n","isEnabled":true,"condition":{"onBattery":{}},"action":{"revealHidden":{},"notify":{"_0":"x"}}}]})",
        R"({"rules":[{"id":"0F8E7A52-3C1B-4D2E-9A6F-1B2C3D4E5F60","name":"n","isEnabled":true,"condition":{"onBattery":{}},"action":{"switchProfile":{}}}]})",
    };
    for (const char* text : bad) EXPECT_THROW(decode(text), rt::json::DecodeError) << text;

    // One bad rule fails the whole set.
    EXPECT_THROW(decode(R"({"rules":[)" + good + R"(,{"id":"x"}]})"), rt::json::DecodeError);
}

}  // namespace
}  // namespace zorvel
