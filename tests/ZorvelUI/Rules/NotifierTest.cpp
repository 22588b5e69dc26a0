#include <gtest/gtest.h>

#include "RuleLogReader.hpp"
#include "SimulatedRuleServices.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TestBundle.hpp"
#include "ZorvelUI/Rules/Notifier.hpp"

namespace zorvel {
namespace {

using platform::NotificationAuthorizationStatus;
using Strings = std::vector<std::string>;

class NotifierTest : public ::testing::Test {
protected:
    void allow(platform::NotificationSetting timeSensitive = platform::NotificationSetting::enabled) {
        mac.notifications->setSettings({NotificationAuthorizationStatus::authorized,
                                        platform::NotificationAlertStyle::banner, timeSensitive});
    }
    std::shared_ptr<Notifier> make(const platform::MainBundle& bundle = testing::TestBundle::application()) {
        auto notifier = Notifier::create(mac.loop, mac.notifications, bundle, mac.urls, log);
        mac.loop.runUntilIdle();
        return notifier;
    }
    Strings outcomes() const { return testing::notificationOutcomes(*log); }
    Strings bodies() const {
        Strings out;
        for (const auto& delivered : mac.notifications->delivered())
            out.push_back(delivered.request.content.body);
        return out;
    }

    testing::SimulatedRuleServices mac;
    testsupport::TemporaryFolder folder;
    std::shared_ptr<TriggerLog> log = std::make_shared<TriggerLog>(mac.loop, ZorvelPaths::at(folder.path()),
                                                                   testing::TestBundle::application());
};

TEST_F(NotifierTest, PostsTheTrimmedMessageAsATimeSensitiveZorvelNotification) {
    allow();
    auto notifier = make();
    for (const char* message : {"  Low battery\t", " \t ", "\n", "\tA\nB  ", ""}) notifier->post(message);
    mac.loop.runUntilIdle();
    EXPECT_EQ(bodies(), (Strings{"Low battery", "\n", "A\nB"}));
    EXPECT_EQ(outcomes(), Strings(3, "accepted by macOS, time sensitive on"));

    const auto request = mac.notifications->delivered().front().request;
    EXPECT_EQ(request.content.title, "Zorvel");
    EXPECT_EQ(request.content.interruptionLevel, platform::NotificationInterruptionLevel::timeSensitive);
    auto uuid = rt::Uuid::parse(request.identifier);
    ASSERT_TRUE(uuid);
    EXPECT_EQ(uuid->string(), request.identifier);
    EXPECT_TRUE(notifier->isAllowed());
}

TEST_F(NotifierTest, TheAcceptedRecordNamesTheTimeSensitiveSetting) {
    const std::pair<platform::NotificationSetting, const char*> rows[] = {
        {platform::NotificationSetting::enabled, "accepted by macOS, time sensitive on"},
        {platform::NotificationSetting::disabled,
         "accepted by macOS, time sensitive switched off for Zorvel"},
        {platform::NotificationSetting::notSupported,
         "accepted by macOS, time sensitive not granted to this build"},
    };
    auto notifier = make();
    for (auto [setting, outcome] : rows) {
        allow(setting);
        notifier->post("Hi");
        mac.loop.runUntilIdle();
        EXPECT_EQ(outcomes().back(), outcome);
    }
}

TEST_F(NotifierTest, TheFirstPostAsksForPermission) {
    for (bool grants : {true, false}) {
        testsupport::TemporaryFolder own;
        log = std::make_shared<TriggerLog>(mac.loop, ZorvelPaths::at(own.path()),
                                           testing::TestBundle::application());
        mac.notifications->setSettings({});
        mac.notifications->setPromptAnswer(grants, rt::seconds(5));
        auto notifier = make();
        notifier->post("Hello");
        mac.loop.advance(rt::seconds(5));
        EXPECT_EQ(outcomes(), Strings{grants ? "accepted after asking" : "not allowed"});
        EXPECT_EQ(bodies().size(), grants ? 1u : 0u);
        EXPECT_EQ(notifier->isAllowed(), grants);
        EXPECT_EQ(notifier->isRefused(), !grants);
        auto options = mac.notifications->lastRequestedOptions();
        ASSERT_TRUE(options);
        EXPECT_TRUE(options->alert && options->sound && !options->badge);
        mac.notifications = std::make_shared<sim::NotificationCenter>(mac.loop);
    }
}

TEST_F(NotifierTest, TurnedOffNotificationsAreBlockedAndRequestOpensTheirSettings) {
    mac.notifications->setSettings({NotificationAuthorizationStatus::denied});
    auto notifier = make();
    EXPECT_TRUE(notifier->isRefused());
    notifier->post("Hello");
    mac.loop.runUntilIdle();
    EXPECT_EQ(outcomes(), Strings{"blocked by macOS"});
    EXPECT_TRUE(bodies().empty());

    notifier->request();
    mac.loop.runUntilIdle();
    EXPECT_EQ(mac.notifications->authorizationRequestCount(), 0);
    EXPECT_EQ(
        mac.urls->urls(),
        Strings{"x-apple.systempreferences:com.apple.preference.notifications?id=com.tamblewick.zorvel"});
}

TEST_F(NotifierTest, ARefusedRequestIsLoggedWithTheCentresReason) {
    allow();
    mac.notifications->setRefusal("The notification could not be scheduled.");
    auto notifier = make();
    notifier->post("Hello");
    mac.loop.runUntilIdle();
    EXPECT_EQ(outcomes(), Strings{"failed: The notification could not be scheduled."});
    EXPECT_TRUE(notifier->isAllowed());
}

TEST_F(NotifierTest, RequestAsksAgainOnlyWhileAllowed) {
    mac.notifications->setPromptAnswer(false);
    auto refused = make();
    refused->request();
    mac.loop.runUntilIdle();
    EXPECT_EQ(mac.notifications->authorizationRequestCount(), 1);
    EXPECT_EQ(mac.urls->urls().size(), 1u);  // the refusal sends the person to System Settings
    refused->request();
    mac.loop.runUntilIdle();
    EXPECT_EQ(mac.notifications->authorizationRequestCount(), 1);
    EXPECT_EQ(mac.urls->urls().size(), 2u);

    mac.notifications = std::make_shared<sim::NotificationCenter>(mac.loop);
    auto allowed = make();
    allowed->request();
    mac.loop.runUntilIdle();
    allowed->request();
    mac.loop.runUntilIdle();
    EXPECT_EQ(mac.notifications->authorizationRequestCount(), 2);
    EXPECT_TRUE(allowed->isAllowed());
}

TEST_F(NotifierTest, OutsideAnApplicationBundleNothingIsPostedButSettingsStillOpen) {
    allow();
    const testing::TestBundle bundles[] = {
        testing::TestBundle::bareExecutable(),
        testing::TestBundle("/Users/dev/build/zorvel", "com.tamblewick.zorvel"),
        testing::TestBundle("/Applications/Zorvel.app", std::nullopt)};
    for (const auto& bundle : bundles) {
        auto notifier = make(bundle);
        notifier->sendTest("Test");
        notifier->request();
        notifier->refresh();
        mac.loop.runUntilIdle();
        EXPECT_EQ(notifier->lastTestAt(), rt::Date::fromWallTime(mac.loop.wallNow()));
        EXPECT_FALSE(notifier->isAllowed());
        EXPECT_TRUE(bodies().empty());
        EXPECT_EQ(mac.notifications->authorizationRequestCount(), 0);
    }
    EXPECT_TRUE(outcomes().empty());

    auto notifier = make(testing::TestBundle::bareExecutable());
    notifier->openNotificationSettings();
    notifier->openFocusSettings();
    EXPECT_EQ(mac.urls->urls(), Strings{"x-apple.systempreferences:com.apple.Focus-Settings.extension"});
}

TEST_F(NotifierTest, WhileFrontmostItShowsAsABannerAndSaysSo) {
    allow();
    mac.notifications->setAppFrontmost(true);
    auto notifier = make();
    notifier->post("Hello");
    mac.loop.runUntilIdle();
    ASSERT_EQ(mac.notifications->delivered().size(), 1u);
    EXPECT_EQ(mac.notifications->delivered()[0].presentedInFront,
              (platform::NotificationPresentationOptions{.banner = true, .list = true, .sound = true}));
    Strings logged = outcomes();
    std::ranges::sort(logged);
    EXPECT_EQ(logged, (Strings{"accepted by macOS, time sensitive on",
                               "banner requested while Zorvel was in front"}));
}

TEST_F(NotifierTest, RefreshReadsTheSettingsIntoTheFlags) {
    mac.notifications->setSettings({NotificationAuthorizationStatus::provisional,
                                    platform::NotificationAlertStyle::none,
                                    platform::NotificationSetting::enabled});
    auto notifier = make();
    int changes = 0;
    notifier->onStateChanged = [&] { ++changes; };
    EXPECT_TRUE(notifier->isAllowed());
    EXPECT_TRUE(notifier->bannersOff());
    EXPECT_TRUE(notifier->timeSensitiveOn());
    EXPECT_FALSE(notifier->isRefused());

    notifier->refresh();
    mac.loop.runUntilIdle();
    EXPECT_EQ(changes, 0);

    mac.notifications->setSettings({NotificationAuthorizationStatus::denied,
                                    platform::NotificationAlertStyle::none,
                                    platform::NotificationSetting::enabled});
    notifier->refresh();
    mac.loop.runUntilIdle();
    EXPECT_FALSE(notifier->isAllowed());
    EXPECT_TRUE(notifier->isRefused());
    EXPECT_FALSE(notifier->bannersOff());
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace zorvel
