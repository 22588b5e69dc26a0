#include "ZorvelCore/Rules/TriggerCondition.hpp"
#include "ZorvelUI/AutomationRunner.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class AppModelRules : public testsupport::ModelFixture {
protected:
    void SetUp() override {
        start();
        loop.advance(rt::seconds(1));
        clearCalls();
        engine->applied.clear();
    }
    // A rule that holds while the application `bundleID` runs.
    TriggerRule whileRunning(const std::string& bundleID, TriggerAction action, std::string name = "Rule") {
        return TriggerRule{rt::Uuid::random(), std::move(name), true, TriggerCondition::appRunning(bundleID),
                           std::move(action)};
    }
    void launch(const std::string& bundleID) {
        auto& applications = mac->world->applications();
        if (!applications.application(bundleID)) {
            sim::ApplicationSpec blueprint;
            blueprint.bundleIdentifier = bundleID;
            blueprint.running = false;
            applications.add(blueprint);
        }
        applications.launch(bundleID);
        loop.runUntilIdle();
    }
    void quit(const std::string& bundleID) {
        mac->world->applications().quit(bundleID);
        loop.runUntilIdle();
    }
    std::vector<std::string> revealCalls() const { return engine->callsStartingWith("reveal"); }
    MenuBarItemID id(const std::string& bundleID) { return barItem(bundleID, Section::shown).id; }
};

TEST_F(AppModelRules, AHeldRevealHoldsTheLaneOpenAndALaterTuckRuleDoesNotWin) {
    model().addTrigger(whileRunning("com.tuck", TriggerAction::hideHidden()));
    model().addTrigger(whileRunning("com.show", TriggerAction::revealHidden()));
    launch("com.tuck");
    launch("com.show");
    EXPECT_EQ(revealCalls(), (std::vector<std::string>{"reveal false", "reveal true held"}));
    EXPECT_EQ(model().activeTriggerRuleIDs().size(), 2u);
    quit("com.show");
    quit("com.tuck");
    EXPECT_EQ(revealCalls(), (std::vector<std::string>{"reveal false", "reveal true held", "reveal false", "reveal false"}));
}

TEST_F(AppModelRules, ATuckedHeldRevealIsRevealedAgainAfterTheLongerOfTenSecondsAndTheRehide) {
    for (double rehide : {0.0, 30.0}) {
        SCOPED_TRACE(rehide);
        model().setAutoRehide(rehide);
        model().addTrigger(whileRunning("com.show", TriggerAction::revealHidden()));
        launch("com.show");
        clearCalls();
        engine->revealed = false;  // the person tucked it away
        const double wait = std::max(10.0, rehide);
        loop.advance(rt::seconds(wait));  // the first tick sees it tucked; the delay runs from there
        EXPECT_TRUE(revealCalls().empty());
        loop.advance(rt::seconds(5));
        EXPECT_EQ(revealCalls(), std::vector<std::string>{"reveal true held"});
        model().deleteTrigger(model().triggers().rules.front().id);
        quit("com.show");
        loop.advance(rt::seconds(1));
    }
}

TEST_F(AppModelRules, ALayoutOverrideNeverReachesThePersonsLayoutAndIsPutBackOnce) {
    engine->stored.sections[Section::shown] = {id("com.item")};
    engine->onLayoutChanged()(engine->stored);
    const SectionLayout mine = model().layoutOrder();
    loop.advance(rt::seconds(1));
    const std::string savedLayout = readDataFile("layout.json");

    model().addTrigger(whileRunning("com.work", TriggerAction::moveItem(id("com.item"), Section::hidden)));
    launch("com.work");
    ASSERT_EQ(engine->applied.size(), 1u);
    EXPECT_EQ(engine->applied[0].ids(Section::hidden), std::vector<MenuBarItemID>{id("com.item")});
    model().setTriggerEnabled(model().triggers().rules[0].id, true);  // the same override again
    loop.advance(rt::seconds(1));
    EXPECT_EQ(engine->applied.size(), 1u);
    EXPECT_EQ(model().layoutOrder(), mine);
    EXPECT_EQ(readDataFile("layout.json"), savedLayout);

    quit("com.work");
    loop.advance(rt::seconds(6));
    ASSERT_EQ(engine->applied.size(), 2u);
    EXPECT_EQ(engine->applied[1], mine);
    engine->onLayoutChanged()(engine->stored);  // reports reach the person's layout again
    EXPECT_EQ(model().layoutOrder(), engine->stored);
}

TEST_F(AppModelRules, AProfileSwitchDuringAnOverrideBecomesThePersonsLayoutAndStaysUnderTheOverride) {
    engine->publish({barItem("com.a", Section::shown, 10), barItem("com.b", Section::shown, 20)});
    loop.runUntilIdle();
    model().saveProfileFromCurrent("Both shown");
    model().addTrigger(whileRunning("com.work", TriggerAction::moveItem(id("com.a"), Section::alwaysHidden)));
    launch("com.work");
    engine->applied.clear();

    model().switchToProfile(model().profiles().profiles[0].id);
    loop.runUntilIdle();
    // The bar keeps the rule's move, now laid over the profile's layout.
    ASSERT_EQ(engine->applied.size(), 1u);
    EXPECT_EQ(engine->applied[0].ids(Section::alwaysHidden), std::vector<MenuBarItemID>{id("com.a")});
    EXPECT_EQ(engine->applied[0].ids(Section::shown), std::vector<MenuBarItemID>{id("com.b")});
    const auto& profileLayout = model().profiles().profiles[0].layout;
    EXPECT_EQ(model().layoutOrder(), profileLayout);
    loop.advance(rt::seconds(0.4));
    EXPECT_EQ(SectionLayout::fromJson(rt::json::Reader(rt::json::parse(readDataFile("layout.json")))), profileLayout);

    quit("com.work");
    EXPECT_EQ(engine->applied.back(), profileLayout);
}

TEST_F(AppModelRules, AMoveMadeUnderARulesLayoutStaysThePersonsWhenTheRuleLetsGo) {
    engine->stored.sections[Section::shown] = {id("com.a"), id("com.b")};
    engine->onLayoutChanged()(engine->stored);
    model().addTrigger(whileRunning("com.work", TriggerAction::moveItem(id("com.a"), Section::hidden)));
    launch("com.work");

    model().move(id("com.b"), Section::alwaysHidden);
    loop.runUntilIdle();
    using IDs = std::vector<MenuBarItemID>;
    EXPECT_EQ(model().layoutOrder().ids(Section::alwaysHidden), IDs{id("com.b")});
    EXPECT_EQ(model().layoutOrder().ids(Section::shown), IDs{id("com.a")});  // the rule's move is not the person's
    EXPECT_EQ(engine->stored.ids(Section::hidden), IDs{id("com.a")});         // the bar shows both moves
    EXPECT_EQ(engine->stored.ids(Section::alwaysHidden), IDs{id("com.b")});

    quit("com.work");
    loop.advance(rt::seconds(1));
    EXPECT_EQ(engine->applied.back(), model().layoutOrder());
    EXPECT_EQ(SectionLayout::fromJson(rt::json::Reader(rt::json::parse(readDataFile("layout.json")))),
              model().layoutOrder());
}

TEST_F(AppModelRules, ARuleLayoutLaidWhileThePersonsComesBackKeepsTheEnginesReportsAway) {
    engine->stored.sections[Section::shown] = {id("com.a"), id("com.b")};
    engine->onLayoutChanged()(engine->stored);
    const SectionLayout mine = model().layoutOrder();
    model().addTrigger(whileRunning("com.work", TriggerAction::moveItem(id("com.a"), Section::hidden)));
    model().addTrigger(whileRunning("com.home", TriggerAction::moveItem(id("com.b"), Section::hidden)));
    launch("com.work");
    engine->applyDelay = rt::seconds(2);
    quit("com.work");  // the person's layout is on its way back...
    launch("com.home");  // ...when another rule lays its own
    loop.advance(rt::seconds(5));
    EXPECT_EQ(engine->applied.back().ids(Section::hidden), std::vector<MenuBarItemID>{id("com.b")});
    engine->onLayoutChanged()(engine->stored);
    EXPECT_EQ(model().layoutOrder(), mine);

    quit("com.home");
    loop.advance(rt::seconds(5));
    EXPECT_EQ(engine->applied.back(), mine);
}

TEST_F(AppModelRules, EditsAreEvaluatedAtOnceAndOneShotsFireOnce) {
    launch("com.mail");
    model().addTrigger(whileRunning("com.mail", TriggerAction::revealItem(id("com.item"))));
    const auto rule = model().triggers().rules[0].id;
    ASSERT_EQ(model().triggerFiredAt().count(rule), 1u);
    EXPECT_EQ(model().triggerFiredAt().at(rule), rt::Date::fromWallTime(loop.wallNow()));
    model().setTriggerEnabled(rule, true);
    loop.runUntilIdle();
    EXPECT_EQ(std::ranges::count(engine->calls, "activate com.item###0"), 1);

    model().updateTrigger(whileRunning("com.mail", TriggerAction::hideHidden()));  // unknown id
    EXPECT_EQ(model().triggers().rules[0].action, TriggerAction::revealItem(id("com.item")));
    model().deleteTrigger(rt::Uuid::random());
    EXPECT_EQ(Backups(ZorvelPaths::at(dataFolder()), clockOf(loop)).files("triggers").size(), 1u);
    loop.advance(rt::seconds(0.4));
    EXPECT_EQ(rt::json::parse(readDataFile("triggers.json"))["rules"].size(), 1u);
}

TEST_F(AppModelRules, ANotificationWithoutWordsSaysTheRulesNameAndOneWithWordsSaysThem) {
    auto settings = mac->notificationCenter->settings();
    settings.authorizationStatus = platform::NotificationAuthorizationStatus::authorized;
    mac->notificationCenter->setSettings(settings);
    model().addTrigger(whileRunning("com.mail", TriggerAction::notify(" \t"), "Mail is open"));
    model().addTrigger(whileRunning("com.mail", TriggerAction::notify(" You have mail "), "Other"));
    launch("com.mail");
    loop.advance(rt::seconds(11));
    std::vector<std::string> bodies;
    for (const auto& delivered : mac->notificationCenter->delivered()) bodies.push_back(delivered.request.content.body);
    EXPECT_EQ(bodies, (std::vector<std::string>{"Mail is open", "You have mail"}));
}

TEST_F(AppModelRules, ARuleThatFlapsIsPausedWithANoticeNamingIt) {
    model().addTrigger(whileRunning("com.flap", TriggerAction::revealHidden(), "Flappy"));
    for (int i = 0; i < 4; ++i) {
        launch("com.flap");
        quit("com.flap");
        loop.advance(rt::seconds(1));
    }
    EXPECT_EQ(model().triggerNotice(), "Flappy was paused: it was switching on and off too fast.");
    EXPECT_EQ(model().suspendedTriggerRuleIDs().size(), 1u);
}

TEST_F(AppModelRules, APauseLastsItsMinuteWhateverTheClockIsSetTo) {
    model().addTrigger(whileRunning("com.flap", TriggerAction::revealHidden(), "Flappy"));
    for (int i = 0; i < 4; ++i) {
        launch("com.flap");
        quit("com.flap");
    }
    launch("com.flap");
    ASSERT_EQ(model().suspendedTriggerRuleIDs().size(), 1u);

    loop.setWallNow(loop.wallNow() - std::chrono::hours(1));
    loop.advance(rt::seconds(60));
    EXPECT_TRUE(model().suspendedTriggerRuleIDs().empty());
    EXPECT_EQ(model().activeTriggerRuleIDs().size(), 1u);
}

TEST_F(AppModelRules, APausedRuleResumesWhenItsPauseEndsOnASteadyMac) {
    model().addTrigger(whileRunning("com.flap", TriggerAction::revealHidden(), "Flappy"));
    for (int i = 0; i < 4; ++i) {
        launch("com.flap");
        quit("com.flap");
    }
    launch("com.flap");  // then it stays running, and nothing else changes
    ASSERT_EQ(model().suspendedTriggerRuleIDs().size(), 1u);
    clearCalls();

    loop.advance(rt::seconds(59));
    EXPECT_EQ(model().suspendedTriggerRuleIDs().size(), 1u);
    loop.advance(rt::seconds(1));
    EXPECT_TRUE(model().suspendedTriggerRuleIDs().empty());
    EXPECT_EQ(model().activeTriggerRuleIDs().size(), 1u);
    EXPECT_EQ(revealCalls(), std::vector<std::string>{"reveal true held"});
}

TEST_F(AppModelRules, ARunnerWhoseModelIsGoneDoesNothing) {
    auto runner = std::make_shared<AutomationRunner>(loop, mac->systemLog, std::weak_ptr<AppModel>{});
    runner->evaluate({whileRunning("com.x", TriggerAction::revealHidden())}, TriggerContext{});
    EXPECT_EQ(runner->runtime(), TriggerRuntime{});
}

}  // namespace
}  // namespace zorvel
