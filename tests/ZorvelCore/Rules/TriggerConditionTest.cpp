#include <gtest/gtest.h>

#include "ZorvelCore/Rules/TriggerCondition.hpp"

namespace zorvel {
namespace {

using C = TriggerCondition;

TriggerContext withBattery(std::optional<std::int64_t> percent) {
    TriggerContext context;
    context.batteryPercent = percent;
    return context;
}

TEST(TriggerCondition, IsSatisfied) {
    TriggerContext onExternalNotCharging =
        TriggerContext::make(50, false, false, true, std::nullopt, {}, {}, false);
    TriggerContext office;
    office.currentSSID = "Office";
    office.runningBundleIDs = {"com.example.mail"};
    office.frontmostBundleID = "com.example.mail";
    office.isOnBattery = true;

    struct Row {
        const char* name;
        C condition;
        TriggerContext context;
        bool expected;
    };
    const Row rows[] = {
        {"below without battery", C::batteryBelow(20), withBattery(std::nullopt), false},
        {"above without battery", C::batteryAbove(80), withBattery(std::nullopt), false},
        {"below 101 without battery", C::batteryBelow(101), withBattery(std::nullopt), true},
        {"below at threshold", C::batteryBelow(20), withBattery(20), false},
        {"above at threshold", C::batteryAbove(20), withBattery(20), false},
        {"below under threshold", C::batteryBelow(20), withBattery(19), true},
        {"above over threshold", C::batteryAbove(20), withBattery(21), true},
        {"plugged in while not charging", C::charging(), onExternalNotCharging, true},
        {"on battery", C::onBattery(), office, true},
        {"empty ssid without network", C::wifiSSID(""), TriggerContext{}, false},
        {"ssid matches", C::wifiSSID("Office"), office, true},
        {"ssid differs in case", C::wifiSSID("office"), office, false},
        {"app running", C::appRunning("com.example.mail"), office, true},
        {"app not running", C::appRunning("com.example.notes"), office, false},
        {"app frontmost", C::appFrontmost("com.example.mail"), office, true},
        {"nothing frontmost", C::appFrontmost("com.example.mail"), TriggerContext{}, false},
        {"empty allOf", C::allOf({}), TriggerContext{}, true},
        {"empty anyOf", C::anyOf({}), TriggerContext{}, false},
        {"not of empty allOf", C::notOf(C::allOf({})), TriggerContext{}, false},
        {"nested", C::allOf({C::onBattery(), C::anyOf({C::focusActive(), C::wifiSSID("Office")})}), office,
         true},
    };
    for (const auto& row : rows) EXPECT_EQ(row.condition.isSatisfied(row.context), row.expected) << row.name;
}

TEST(TriggerCondition, CanonicallyEquivalentTextIsEqual) {
    const std::string precomposed = "Caf\u00E9";
    const std::string decomposed = "Cafe\u0301";
    TriggerContext context;
    context.currentSSID = decomposed;
    EXPECT_TRUE(C::wifiSSID(precomposed).isSatisfied(context));
    EXPECT_EQ(C::wifiSSID(precomposed), C::wifiSSID(decomposed));
    EXPECT_EQ(C::wifiSSID(precomposed).hash(), C::wifiSSID(decomposed).hash());
    EXPECT_NE(C::appRunning("a"), C::appFrontmost("a"));
    EXPECT_NE(C::allOf({C::onBattery()}), C::anyOf({C::onBattery()}));
}

TEST(TriggerCondition, Summary) {
    EXPECT_EQ(C::allOf({C::onBattery(), C::anyOf({C::charging(), C::focusActive()})}).summary(),
              "on battery and plugged in or a Focus is on");
    EXPECT_EQ(C::notOf(C::allOf({})).summary(), "not ()");
    EXPECT_EQ(C::batteryBelow(20).summary(), "battery below 20%");
    EXPECT_EQ(C::batteryAbove(-5).summary(), "battery above -5%");
    EXPECT_EQ(C::wifiSSID("Home").summary(), "Wi-Fi is \u201CHome\u201D");
    EXPECT_EQ(C::anyOf({C::appRunning("com.a"), C::notOf(C::appFrontmost("com.b"))}).summary(),
              "com.a is running or not (com.b is frontmost)");
}

TEST(TriggerCondition, JsonRoundTripsEveryCase) {
    C nested = C::anyOf({C::batteryBelow(20), C::batteryAbove(80), C::onBattery(), C::charging(),
                         C::wifiSSID("Caf\u00E9 / Bar"), C::appRunning("com.a"), C::appFrontmost("com.b"),
                         C::focusActive(), C::notOf(C::allOf({C::onBattery(), C::notOf(C::charging())}))});
    rt::json::Value json = toJson(nested);
    EXPECT_EQ(C::fromJson(rt::json::Reader(json)), nested);
    EXPECT_EQ(rt::json::write(toJson(C::notOf(C::charging()))), R"({"not":{"_0":{"charging":{}}}})");
    EXPECT_EQ(rt::json::write(toJson(C::batteryBelow(20))), R"({"batteryBelow":{"_0":20}})");
}

TEST(TriggerCondition, DecodingIsStrictAboutCaseKeys) {
    struct Row {
        const char* json;
        std::optional<C> expected;  // absent: the decode fails
    };
    const Row rows[] = {
        {R"({"onBattery":{},"charging":{}})", std::nullopt},
        {R"({"onBattery":{},"sometimes":{}})", C::onBattery()},
        {R"({"sometimes":{}})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"onBattery":1})", std::nullopt},
        {R"({"onBattery":"yes"})", std::nullopt},
        {R"({"onBattery":null})", std::nullopt},
        {R"({"onBattery":{"_0":3,"extra":true}})", C::onBattery()},
        {R"({"batteryBelow":{}})", std::nullopt},
        {R"({"batteryBelow":{"_0":"20"}})", std::nullopt},
        {R"({"batteryBelow":{"_0":20,"_1":"x"}})", C::batteryBelow(20)},
        {R"({"allOf":{"_0":{}}})", std::nullopt},
        {R"({"allOf":{"_0":[{"onBattery":{}},{"not":{"_0":{"a":{},"b":{}}}}]}})", std::nullopt},
        {R"({"not":{"_0":{"charging":{},"focusActive":{}}}})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto& row : rows) {
        rt::json::Value json = rt::json::parse(row.json);
        if (row.expected) {
            EXPECT_EQ(C::fromJson(rt::json::Reader(json)), *row.expected) << row.json;
        } else {
            EXPECT_THROW(C::fromJson(rt::json::Reader(json)), rt::json::DecodeError) << row.json;
        }
    }
}

TEST(TriggerCondition, TwoCaseKeysFailWithTheDecodersMessage) {
    rt::json::Value json = rt::json::parse(R"({"onBattery":{},"charging":{}})");
    try {
        C::fromJson(rt::json::Reader(json));
        FAIL() << "decoded";
    } catch (const rt::json::DecodeError& e) {
        EXPECT_STREQ(e.what(), "Invalid number of keys found, expected one.");
    }
}

}  // namespace
}  // namespace zorvel
