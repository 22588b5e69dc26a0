#include <gtest/gtest.h>

#include "SampleSetup.hpp"
#include "ZorvelCore/SettingsBundle.hpp"

namespace {

using zorvel::SettingsBundle;
using Kind = SettingsBundle::ImportError::Kind;

SettingsBundle sampleBundle(std::optional<rt::Date> exported = rt::Date{789000000.75}) {
    return SettingsBundle(exported, sample::settings(), sample::layout({sample::item("com.example.clock")}),
                          sample::profiles(), sample::triggers());
}

std::optional<Kind> importErrorOf(std::string_view data) {
    try {
        SettingsBundle::decode(data);
    } catch (const SettingsBundle::ImportError& e) {
        return e.kind();
    }
    return std::nullopt;
}

TEST(SettingsBundle, RoundTripsWithWholeSecondsAndIsoDatesThroughout) {
    const std::string text = sampleBundle().encoded();
    EXPECT_TRUE(text.starts_with(
        "{\n  \"exported\" : \"2026-01-01T22:40:00Z\",\n  \"format\" : \"zorvel-settings-v1\","))
        << text;
    EXPECT_NE(text.find("\"spacingBaselineSession\" : \"2026-01-01T00:00:00Z\""), std::string::npos);
    EXPECT_NE(text.find("\"alias\" : \"Clock\\/Timer\""), std::string::npos);

    const auto back = SettingsBundle::decode(text);
    EXPECT_EQ(back, sampleBundle(rt::Date{789000000}));

    const auto undated = SettingsBundle::decode(sampleBundle(std::nullopt).encoded());
    EXPECT_EQ(undated.exported, std::nullopt);
    EXPECT_EQ(undated.encoded().find("exported"), std::string::npos);
}

TEST(SettingsBundle, RefusesOversizedDataBeforeParsing) {
    const std::string valid = sampleBundle().encoded();
    std::string padded = valid + std::string(SettingsBundle::maximumSize - valid.size(), ' ');
    EXPECT_NO_THROW(SettingsBundle::decode(padded));
    padded += ' ';
    EXPECT_EQ(importErrorOf(padded), Kind::tooLarge);
    EXPECT_EQ(std::string(SettingsBundle::ImportError(Kind::tooLarge).what()),
              "The settings file is larger than 10 MB.");
    EXPECT_EQ(importErrorOf(std::string(SettingsBundle::maximumSize + 1, '!')), Kind::tooLarge);
}

TEST(SettingsBundle, AnotherTagIsUnsupportedOnlyWhenEverythingElseDecodes) {
    for (const char* tag : {"zorvel-settings-v2", "Zorvel-settings-v1", "zorvel-settings-v1 "}) {
        auto json = rt::json::parse(sampleBundle().encoded());
        json["format"] = tag;
        EXPECT_EQ(importErrorOf(rt::json::write(json)), Kind::unsupportedFormat) << tag;
    }
    EXPECT_EQ(std::string(SettingsBundle::ImportError(Kind::unsupportedFormat).what()),
              "This settings format is not supported by this version of Zorvel.");

    auto foreign = rt::json::parse(sampleBundle().encoded());
    foreign["format"] = "other";
    foreign.erase("triggers");
    EXPECT_THROW(SettingsBundle::decode(rt::json::write(foreign)), rt::json::DecodeError);
}

TEST(SettingsBundle, RecordsAreReadStrictlyWithNothingMergedIn) {
    const auto broken = [](auto change) {
        auto json = rt::json::parse(sampleBundle().encoded());
        change(json);
        return rt::json::write(json);
    };
    EXPECT_THROW(SettingsBundle::decode(broken([](auto& j) { j["settings"].erase("hideZorvelIcon"); })),
                 rt::json::DecodeError);
    EXPECT_THROW(SettingsBundle::decode(broken([](auto& j) { j["exported"] = "2026-01-01T22:40:00.500Z"; })),
                 rt::json::DecodeError);
    EXPECT_THROW(SettingsBundle::decode(broken([](auto& j) { j["exported"] = 789000000; })),
                 rt::json::DecodeError);
    EXPECT_THROW(
        SettingsBundle::decode(broken([](auto& j) { j["settings"]["spacingBaselineSession"] = 1.0; })),
        rt::json::DecodeError);
    EXPECT_NO_THROW(SettingsBundle::decode(broken([](auto& j) {
        j["exported"] = nullptr;
        j["unknown"] = {1, 2};
    })));
    EXPECT_THROW(SettingsBundle::decode("not json"), rt::json::DecodeError);
    EXPECT_THROW(SettingsBundle::decode(std::string(600, '[') + std::string(600, ']')),
                 rt::json::DecodeError);
}

}  // namespace
