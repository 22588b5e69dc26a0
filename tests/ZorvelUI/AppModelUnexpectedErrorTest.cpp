#include "ZorvelCore/Rules/TriggerCondition.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

// Errors that no operation expects: each reaches the system log saying where, and the model goes on.
class AppModelUnexpectedError : public testsupport::ModelFixture {
protected:
    void SetUp() override {
        start();
        loop.advance(rt::seconds(1));
        engine->breaksWith = "engine broke";
    }
    // A line of the system log that names the failing error and the function it happened in.
    bool logged(const std::string& function) const {
        return std::ranges::any_of(mac->systemLog->lines(), [&](const std::string& line) {
            return line.starts_with("Zorvel: unexpected error in ") && line.find(function) != std::string::npos &&
                   line.ends_with(": engine broke");
        });
    }
    MenuBarItemID id(const std::string& bundleID) { return barItem(bundleID, Section::shown).id; }
};

TEST_F(AppModelUnexpectedError, AnEngineCallSaysWhereItFailed) {
    model().revealHidden();
    loop.runUntilIdle();
    EXPECT_TRUE(logged("AppModel::revealHidden"));
}

TEST_F(AppModelUnexpectedError, AnImportIsRolledBackAndEnds) {
    Settings settings;
    settings.autoRehideSeconds = 99;
    EXPECT_THROW(loop.run(model().commitImportedSetup(SettingsBundle(std::nullopt, settings, {}, {}, {}))),
                 SetupImportError);
    EXPECT_FALSE(model().isImporting());
    EXPECT_EQ(model().settings().autoRehideSeconds, Settings{}.autoRehideSeconds);
    EXPECT_TRUE(logged("AppModel::applyToEngine"));
}

TEST_F(AppModelUnexpectedError, ARulesLayoutThatCannotBePutBackStillHandsTheLayoutBackToThePerson) {
    engine->breaksWith.reset();
    model().addTrigger(TriggerRule{rt::Uuid::random(), "Work", true, TriggerCondition::appRunning("com.work"),
                                   TriggerAction::moveItem(id("com.item"), Section::hidden)});
    sim::ApplicationSpec work;
    work.bundleIdentifier = "com.work";
    work.running = false;
    mac->world->applications().add(work);
    mac->world->applications().launch("com.work");
    loop.runUntilIdle();
    ASSERT_EQ(model().activeTriggerRuleIDs().size(), 1u);

    engine->breaksWith = "engine broke";
    mac->world->applications().quit("com.work");
    loop.advance(rt::seconds(6));
    EXPECT_TRUE(logged("RuleOverride::restorePersonLayout"));
    engine->breaksWith.reset();
    SectionLayout reported;
    reported.sections[Section::hidden] = {id("com.other")};
    engine->onLayoutChanged()(reported);
    EXPECT_EQ(model().layoutOrder(), reported);  // the engine's reports are the person's layout again
}

}  // namespace
}  // namespace zorvel
