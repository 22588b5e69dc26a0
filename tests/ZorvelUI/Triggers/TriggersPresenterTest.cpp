#include "ZorvelUI/Triggers/TriggersPresenter.hpp"

#include "Runtime/FalseWarnings.hpp"
#include "ZorvelUI/Triggers/SceneParts.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"
#include "ZorvelUI/Triggers/RuleBuilder.hpp"

namespace zorvel {
namespace {

using testsupport::rule;
using C = TriggerCondition;
using A = TriggerAction;

class TriggersPane : public testsupport::ModelFixture {
protected:
    void SetUp() override {
        start();
        allowNotifications();
        pane = std::make_unique<TriggersPresenter>(
            model().shared_from_this(),
            TriggersPaneServices{.application = mac->application,
                                 .chooseApplication = [this](auto chosen) { chosen(pickedBundle); },
                                 .bundleIdentifier =
                                     [this](const std::filesystem::path& path) -> std::optional<std::string> {
                                         auto found = bundles.find(path);
                                         if (found == bundles.end()) return std::nullopt;
                                         return found->second;
                                     },
                                 .screenVisibleHeight = [] { return std::optional(500.0); },
                                 .calendar = {"en_US", "UTC"}});
        pane->appeared();
        loop.runUntilIdle();
    }
    void allowNotifications(bool timeSensitive = false) {
        auto settings = mac->notificationCenter->settings();
        settings.authorizationStatus = platform::NotificationAuthorizationStatus::authorized;
        settings.alertStyle = platform::NotificationAlertStyle::banner;
        settings.timeSensitiveSetting =
            timeSensitive ? platform::NotificationSetting::enabled : platform::NotificationSetting::disabled;
        mac->notificationCenter->setSettings(settings);
    }
    TriggerRule add(TriggerRule r) {
        model().addTrigger(r);
        return r;
    }
    const RuleRows::Row& row(std::size_t index) { return pane->rows()->all().at(index); }
    QString id(const TriggerRule& r) { return QString::fromStdString(r.id.string()); }
    std::vector<std::string> names() {
        std::vector<std::string> found;
        for (const auto& r : model().triggers().rules) found.push_back(r.name);
        return found;
    }
    std::vector<std::string> posted() {
        std::vector<std::string> bodies;
        for (const auto& d : mac->notificationCenter->delivered()) bodies.push_back(d.request.content.body);
        return bodies;
    }

    std::unique_ptr<TriggersPresenter> pane;
    std::filesystem::path pickedBundle;
    std::map<std::filesystem::path, std::string> bundles;
};

TEST_F(TriggersPane, KickerAndRowsFollowTheRuleList) {
    EXPECT_EQ(pane->kicker(), "No Rules Yet");
    EXPECT_TRUE(pane->empty());
    add(rule(C::batteryBelow(20), A::revealHidden(), "<img src=x>"));
    EXPECT_EQ(pane->kicker(), "1 Rule");
    EXPECT_EQ(row(0).name, "<img src=x>");
    EXPECT_EQ(row(0).sentence, "When the battery is below 20%, reveal hidden items.");
    for (int i = 1; i < 12; ++i) add(rule(C::charging(), A::hideHidden(), "R" + std::to_string(i)));
    EXPECT_EQ(pane->kicker(), "12 Rules");
    EXPECT_EQ(pane->rows()->rowCount(), 12);
}

TEST_F(TriggersPane, OneDeleteConfirmationAtATimeAndOnlyTheConfirmedRuleGoes) {
    auto a = add(rule(C::charging(), A::hideHidden(), "A"));
    auto b = add(rule(C::charging(), A::hideHidden(), "B"));
    pane->askDelete(id(a));
    pane->askDelete(id(b));
    EXPECT_FALSE(row(0).confirmingDelete);
    EXPECT_TRUE(row(1).confirmingDelete);
    pane->cancelDelete();
    EXPECT_FALSE(row(1).confirmingDelete);
    pane->askDelete(id(b));
    pane->confirmDelete();
    EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
}

TEST_F(TriggersPane, SwitchingARuleOffChangesItsTagAndHelpAtOnce) {
    auto a = add(rule(C::charging(), A::hideHidden(), "A"));
    pane->setEnabled(id(a), false);
    EXPECT_EQ(row(0).tag, "OFF");
    EXPECT_EQ(pane->rows()->data(pane->rows()->index(0), RuleRows::switchHelpRole).toString(),
              "Off: Zorvel ignores this rule. Click to turn it on.");
}

TEST_F(TriggersPane, AddAppendsUpdateReplacesInPlaceAndAnUpdateOfAVanishedRuleComesBackLast) {
    auto a = add(rule(C::charging(), A::hideHidden(), "A"));
    add(rule(C::charging(), A::hideHidden(), "B"));

    pane->edit(id(a));
    ASSERT_TRUE(pane->builder());
    EXPECT_EQ(pane->builder()->saveLabel(), "Update Rule");
    pane->builder()->setName("A2");
    pane->builder()->save();
    EXPECT_EQ(names(), (std::vector<std::string>{"A2", "B"}));
    EXPECT_EQ(model().triggers().rules[0].id, a.id);

    pane->fillIn(4);
    ASSERT_TRUE(pane->builder());
    EXPECT_EQ(pane->builder()->kicker(), "New Rule");
    pane->builder()->save();
    EXPECT_EQ(names(), (std::vector<std::string>{"A2", "B", "Low battery"}));

    pane->edit(id(a));
    model().deleteTrigger(a.id);  // a sync from another Mac
    pane->builder()->setName("Kept");
    pane->builder()->save();
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "Low battery", "Kept"}));
    EXPECT_EQ(model().triggers().rules.back().id, a.id);
    EXPECT_FALSE(pane->builder());
}

TEST_F(TriggersPane, TestsShareOneLineAndAWordlessRuleSendsItsName) {
    auto quiet = add(rule(C::appRunning("com.never"), A::notify(""), "Plugged"));
    auto loud = add(rule(C::appRunning("com.never"), A::notify("Hello"), "Loud"));
    add(rule(C::appRunning("com.never"), A::notify("Off"), "Off", false));
    EXPECT_EQ(row(0).button, "Send a Test");
    EXPECT_EQ(row(2).button, "");
    EXPECT_EQ(row(0).testLine, "");

    pane->pressRowButton(id(quiet));
    loop.runUntilIdle();
    pane->pressRowButton(id(loud));
    loop.runUntilIdle();
    EXPECT_EQ(posted(), (std::vector<std::string>{"Plugged", "Hello"}));
    EXPECT_TRUE(row(0).testLine.startsWith("Sent at "));
    EXPECT_TRUE(row(0).testLine.endsWith(". A Focus can hold it in Notification Center."));
    EXPECT_TRUE(row(0).offersFocusSettings);
    EXPECT_EQ(row(1).testLine, row(0).testLine);
    EXPECT_EQ(row(2).testLine, "");

    pane->openFocusSettings();
    EXPECT_EQ(mac->openedUrls->urls().back(), Notifier::focusSettingsUrl);
}

TEST_F(TriggersPane, BannersComeAndGoWithThePermissionsAndTheAppComingBackRereadsThem) {
    add(rule(C::wifiSSID("Office"), A::hideHidden(), "Office"));
    add(rule(C::focusActive(), A::notify("Focus"), "Focus"));
    auto settings = mac->notificationCenter->settings();
    settings.alertStyle = platform::NotificationAlertStyle::none;
    mac->notificationCenter->setSettings(settings);
    mac->focus->setAuthorizationStatus(platform::FocusAuthorizationStatus::denied);
    mac->application->resignActive();
    mac->application->activate();
    loop.runUntilIdle();
    auto titles = [&] {
        std::vector<std::string> found;
        for (const auto& banner : pane->banners()) found.push_back(banner.toMap()["symbol"].toString().toStdString());
        return found;
    };
    EXPECT_EQ(titles(), (std::vector<std::string>{"bell.slash", "wifi.exclamationmark", "moon"}));
    EXPECT_EQ(pane->banners()[2].toMap()["button"].toString(), "Open Focus Settings");
    pane->pressBanner(2);
    EXPECT_EQ(mac->openedUrls->urls().back(), FocusGate::settingsUrl);

    mac->location->changeInSystemSettings(platform::LocationAuthorizationStatus::authorizedAlways);
    loop.runUntilIdle();
    EXPECT_EQ(titles(), (std::vector<std::string>{"bell.slash", "moon"}));
}

TEST_F(TriggersPane, FiftyRulesFollowABatteryChangeInOneRecomputation) {
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    for (int i = 0; i < 50; ++i) add(rule(C::batteryBelow(20), A::revealHidden(), "R" + std::to_string(i)));
    RT_GCC_FALSE_WARNING_ON
    mac->powerSources->setLaptop(64, false, true);
    loop.advance(rt::seconds(12));
    int recomputed = 0;
    QObject::connect(pane.get(), &TriggersPresenter::contentChanged, [&] { ++recomputed; });
    mac->powerSources->setLaptop(63, false, true);
    loop.advance(rt::seconds(6));
    EXPECT_EQ(recomputed, 1);
    EXPECT_EQ(row(49).detail, "The battery is at 63%.");
    EXPECT_EQ(pane->readout()[0].toMap()["text"].toString(), "63%");
}

TEST_F(TriggersPane, TheSheetKeepsASeededThresholdUntilTheSliderMovesAndTakesOnlyARealApplication) {
    auto odd = add(rule(C::batteryAbove(23), A::hideHidden(), "Odd"));
    pane->edit(id(odd));
    auto* sheet = pane->builder();
    EXPECT_EQ(sheet->percentText(), "23%");
    sheet->setConditionKind("appRunning");
    EXPECT_FALSE(sheet->valid());
    EXPECT_EQ(sheet->sentence(), QString::fromUtf8("When\u2026"));

    pickedBundle = "/Applications/Notes.txt";
    sheet->chooseOtherApp();
    EXPECT_EQ(sheet->bundleID(), "");
    bundles["/Applications/Blank.app"] = "";
    pickedBundle = "/Applications/Blank.app";
    sheet->chooseOtherApp();
    EXPECT_EQ(sheet->bundleID(), "");
    bundles["/Applications/Paint.app"] = "com.example.paint";
    pickedBundle = "/Applications/Paint.app";
    sheet->chooseOtherApp();
    EXPECT_EQ(sheet->bundleID(), "com.example.paint");
    EXPECT_TRUE(sheet->valid());
    bool listed = false;
    for (const auto& option : sheet->appOptions())
        listed |= option.toMap()["value"].toString() == "com.example.paint";
    EXPECT_TRUE(listed);

    sheet->setConditionKind("batteryAbove");
    EXPECT_EQ(sheet->percentText(), "23%");
    sheet->setFormHeight(900);
    EXPECT_EQ(sheet->scrollHeight(), 280);
    sheet->save();
    EXPECT_EQ(model().triggers().rules[0].condition, C::batteryAbove(23));
}

TEST_F(TriggersPane, TheEmptyItemRowsLinkClosesTheSheetAndOpensThePane) {
    pane->addRule();
    pane->builder()->setActionKind("moveItem");
    EXPECT_TRUE(pane->builder()->itemOptions().isEmpty());
    pane->builder()->openPane("arrange");
    EXPECT_FALSE(pane->builder());
    EXPECT_EQ(model().pendingSettingsPane(), std::optional<std::string>("arrange"));
}

}  // namespace
}  // namespace zorvel
