#include <gtest/gtest.h>

#include <cmath>

#include "SampleSetup.hpp"
#include "ZorvelCore/SyncedBundle.hpp"

namespace {

using namespace zorvel;
using sample::item;

SyncedBundle bundle(double stamp, const char* device, SectionLayout layout = {}) {
    return SyncedBundle(rt::Date{stamp}, device, std::string("Mac ") + device,
                        SyncedSettings(sample::settings()), std::move(layout), sample::profiles(),
                        sample::triggers());
}

TEST(SyncedBundle, RoundTripsCompactlyLosingOnlyFractionalSeconds) {
    const auto original = bundle(789000000.4, "A", sample::layout({item("com.a")}));
    const std::string text = original.encoded();
    EXPECT_EQ(rt::json::write(rt::json::parse(text), rt::json::Style::compact), text);
    EXPECT_TRUE(
        text.starts_with(R"({"deviceID":"A","deviceName":"Mac A","format":"zorvel-sync-v1","layout":)"));
    EXPECT_NE(text.find(R"("updatedAt":"2026-01-01T22:40:00Z")"), std::string::npos);
    EXPECT_NE(text.find(R"("alias":"Clock\/Timer")"), std::string::npos);

    auto expected = original;
    expected.updatedAt = rt::Date{789000000};
    EXPECT_EQ(SyncedBundle::decode(text), expected);
}

TEST(SyncedBundle, EveryTopLevelKeyIsRequiredAndStampsMustBeWholeSecondsZulu) {
    const auto json = rt::json::parse(bundle(1, "A").encoded());
    for (const char* key :
         {"format", "updatedAt", "deviceID", "deviceName", "settings", "layout", "profiles", "triggers"}) {
        auto broken = json;
        broken.erase(key);
        EXPECT_THROW(SyncedBundle::decode(rt::json::write(broken)), rt::json::DecodeError) << key;
    }
    for (const char* stamp :
         {"2001-01-01T00:00:01.000Z", "2001-01-01T01:00:01+01:00", "2001-01-01 00:00:01Z"}) {
        auto broken = json;
        broken["updatedAt"] = stamp;
        EXPECT_THROW(SyncedBundle::decode(rt::json::write(broken)), rt::json::DecodeError) << stamp;
    }
    auto tagged = json;
    tagged["format"] = "zorvel-sync-v9";
    EXPECT_EQ(SyncedBundle::decode(rt::json::write(tagged)).format, "zorvel-sync-v9");
}

TEST(SyncedBundle, MissingSyncedSettingsReadAsDefaultsButWrongTypesFail) {
    auto json = rt::json::parse(bundle(1, "A").encoded());
    json["settings"] = {{"revealOnHover", true}, {"autoRehideSeconds", nullptr}};
    const auto read = SyncedBundle::decode(rt::json::write(json)).settings;
    SyncedSettings expected;
    expected.revealOnHover = true;
    EXPECT_EQ(read, expected);
    EXPECT_FALSE(read.hideZorvelIcon);
    EXPECT_EQ(read.iconSpacing, std::nullopt);

    json["settings"]["hideZorvelIcon"] = "yes";
    EXPECT_THROW(SyncedBundle::decode(rt::json::write(json)), rt::json::DecodeError);
}

TEST(SyncedBundle, ContentEqualityIgnoresStampAndDevice) {
    EXPECT_TRUE(bundle(1, "A").contentEquals(bundle(99, "B")));
    EXPECT_NE(bundle(1, "A"), bundle(99, "B"));
    auto other = bundle(1, "A");
    other.settings.hideZorvelIcon = true;
    EXPECT_FALSE(bundle(1, "A").contentEquals(other));
    other = bundle(1, "A");
    other.layout = sample::layout({item("com.a")});
    EXPECT_FALSE(bundle(1, "A").contentEquals(other));
}

TEST(SyncedBundle, TheNewerBundleWinsAndTheReceiverWinsTies) {
    auto local = bundle(10, "A");
    auto remote = bundle(10, "B");
    remote.settings.revealOnScroll = true;
    remote.profiles = {};
    const auto tie = local.merging(remote);
    EXPECT_EQ(tie.deviceID, "A");
    EXPECT_EQ(tie.settings, local.settings);
    EXPECT_EQ(tie.profiles, local.profiles);

    remote.updatedAt = rt::Date{11};
    remote.format = "zorvel-sync-v9";
    const auto newer = local.merging(remote);
    EXPECT_EQ(newer.deviceID, "B");
    EXPECT_EQ(newer.updatedAt, rt::Date{11});
    EXPECT_EQ(newer.settings, remote.settings);
    EXPECT_EQ(newer.profiles, ProfileSet{});
    EXPECT_EQ(newer.format, SyncedBundle::currentFormat);
}

TEST(SyncedBundle, LayoutsKeepTheNewerLanesAndAppendWhatOnlyTheOlderLists) {
    const auto A = item("com.a"), B = item("com.b"), C = item("com.c"), D = item("com.d"), E = item("com.e");
    const auto merged =
        SyncedBundle::mergeLayout(sample::layout({A, B}, {C}), sample::layout({B, D}, {A}, {E}));
    EXPECT_EQ(merged, sample::layout({A, B, D}, {C}, {E}));

    // Titles take no part; system and process-only identities never survive, whichever side lists them.
    const auto titled = item("com.a", 0, "Another title");
    const auto pinned = item("com.apple.controlcenter.clock"), ephemeral = item("pid:123");
    EXPECT_EQ(SyncedBundle::mergeLayout(sample::layout({A, pinned, ephemeral}),
                                        sample::layout({titled, ephemeral})),
              sample::layout({A}));

    // An item only the older side lists, in two lanes, stays at its first place in precedence order.
    EXPECT_EQ(SyncedBundle::mergeLayout(sample::layout({A}), sample::layout({D}, {D})),
              sample::layout({A}, {D}));
}

TEST(SyncedSettings, IncomingValuesAreHeldToTheirLimits) {
    struct Case {
        double rehide;
        double expected;
    };
    for (const Case& c :
         {Case{-5, 0}, Case{0, 0}, Case{7200, 3600}, Case{NAN, 0}, Case{INFINITY, 0}, Case{12.5, 12.5}}) {
        SyncedSettings synced;
        synced.autoRehideSeconds = c.rehide;
        EXPECT_EQ(synced.applied(Settings{}).autoRehideSeconds, c.expected) << c.rehide;
    }
    Settings local;
    local.iconSpacing = 12;
    local.windowTheme = WindowTheme::dark;
    SyncedSettings synced;
    for (auto [in, out] : {std::pair{1, 2}, std::pair{45, 30}, std::pair{9, 9}}) {
        synced.iconSpacing = in;
        EXPECT_EQ(synced.applied(local).iconSpacing, out);
    }
    synced.iconSpacing = std::nullopt;
    const Settings taken = synced.applied(local);
    EXPECT_EQ(taken.iconSpacing, std::nullopt);
    EXPECT_EQ(taken.windowTheme, WindowTheme::dark);  // stays with this Mac

    Settings outOfRange;
    outOfRange.autoRehideSeconds = -3;
    EXPECT_EQ(SyncedSettings(outOfRange).autoRehideSeconds, -3);  // travels unchanged
}

}  // namespace
