#include "ZorvelCore/Rules/TriggerCondition.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class AppModelTransfer : public testsupport::ModelFixture {
protected:
    void SetUp() override {
        writeDataFile("settings.json", R"({"autoRehideSeconds": 5, "launchAtLogin": true, "onboardingCompleted": true})");
        start();
        loop.advance(rt::seconds(1));
    }
    SettingsBundle otherSetup() {
        Settings settings;
        settings.autoRehideSeconds = 99;
        settings.cloudSyncEnabled = true;
        settings.showInDockAndSwitcher = false;
        settings.appearance.tintEnabled = true;
        settings.revealShortcut = KeyShortcut{2, KeyShortcut::command};
        SectionLayout layout;
        layout.sections[Section::hidden] = {barItem("com.imported", Section::hidden).id};
        return SettingsBundle(std::nullopt, settings, layout, ProfileSet{}, TriggerSet{});
    }
    std::string file(const std::string& name) { return readDataFile(name); }
};

TEST_F(AppModelTransfer, ExportWritesTheStoredLayoutAndTheTimeOfTheCall) {
    engine->publish({barItem("com.live", Section::alwaysHidden)});  // the bar, not the stored layout
    loop.runUntilIdle();
    const auto url = folder.path() / "zorvel-settings.json";
    EXPECT_TRUE(loop.run(model().exportSettings(url)));
    auto exported = SettingsBundle::decode(*rt::files::read(url));
    EXPECT_EQ(exported.exported, rt::Date::fromWallTime(loop.wallNow()));
    EXPECT_EQ(exported.layout, SectionLayout{});
    EXPECT_EQ(exported.settings.autoRehideSeconds, 5);
    EXPECT_FALSE(loop.run(model().exportSettings(folder.path() / "missing" / "x.json")));
}

TEST_F(AppModelTransfer, AnImportTakesTheSetupButKeepsWhatBelongsToThisMac) {
    const Settings before = model().settings();
    const auto copy = loop.run(model().commitImportedSetup(otherSetup()));
    const auto& settings = model().settings();
    EXPECT_EQ(settings.autoRehideSeconds, 99);
    EXPECT_TRUE(settings.appearance.tintEnabled);
    EXPECT_EQ(settings.revealShortcut, (KeyShortcut{2, KeyShortcut::command}));
    EXPECT_FALSE(settings.cloudSyncEnabled);
    EXPECT_TRUE(settings.showInDockAndSwitcher);
    EXPECT_TRUE(settings.launchAtLogin);
    EXPECT_EQ(engine->autoRehideSeconds(), 99);
    EXPECT_EQ(model().layoutOrder(), otherSetup().layout);
    EXPECT_EQ(overlay->applied.back(), settings.appearance);
    EXPECT_FALSE(model().isImporting());
    // The files were written at once, and the copy holds the setup from before.
    EXPECT_EQ(rt::json::parse(file("settings.json"))["autoRehideSeconds"], 99);
    EXPECT_EQ(copy.parent_path(), dataFolder() / "backups");
    EXPECT_TRUE(copy.filename().string().starts_with("before-import-"));
    EXPECT_EQ(SettingsBundle::decode(*rt::files::read(copy)).settings, before);
}

TEST_F(AppModelTransfer, AReplacementTheEngineRefusesIsRolledBack) {
    engine->refuseNextApplies = 1;
    try {
        loop.run(model().commitImportedSetup(otherSetup()));
        FAIL() << "the import should fail";
    } catch (const SetupImportError& error) {
        EXPECT_EQ(error.code(), SetupImportError::Code::replacementFailed);
        EXPECT_STREQ(error.what(), "Import failed. Your previous setup was restored, and a copy of it was kept.");
        ASSERT_TRUE(error.backupURL());
        EXPECT_TRUE(std::filesystem::exists(*error.backupURL()));
    }
    EXPECT_EQ(rt::json::parse(file("settings.json"))["autoRehideSeconds"], 5);
    EXPECT_EQ(model().settings().autoRehideSeconds, 5);
    EXPECT_EQ(engine->applied.back(), SectionLayout{});
    EXPECT_FALSE(model().isImporting());
}

TEST_F(AppModelTransfer, FilesThatCannotBePutBackAreSaid) {
    engine->failApply = true;
    try {
        loop.run(model().commitImportedSetup(otherSetup()));
        FAIL() << "the import should fail";
    } catch (const SetupImportError& error) {
        EXPECT_STREQ(error.what(), "Import failed. Your previous files were restored, but the menu bar layout could "
                                   "not be reapplied. A copy of them was kept.");
    }
    std::filesystem::remove(dataFile("triggers.json"));
    std::filesystem::create_directories(dataFile("triggers.json") / "blocked");
    engine->failApply = false;
    try {
        loop.run(model().commitImportedSetup(otherSetup()));
        FAIL() << "the import should fail";
    } catch (const SetupImportError& error) {
        EXPECT_STREQ(error.what(),
                     "Import failed, and some files could not be restored. A copy of your previous setup was kept.");
    }
}

TEST_F(AppModelTransfer, ASecondImportWhileOneRunsIsRefused) {
    engine->applyDelay = rt::seconds(1);
    auto first = rt::spawn(loop, model().commitImportedSetup(otherSetup()));
    loop.runUntilIdle();
    ASSERT_TRUE(model().isImporting());
    EXPECT_THROW(
        {
            try {
                loop.run(model().commitImportedSetup(otherSetup()));
            } catch (const SetupImportError& error) {
                EXPECT_EQ(error.code(), SetupImportError::Code::alreadyRunning);
                throw;
            }
        },
        SetupImportError);
    loop.advance(rt::seconds(1));
    EXPECT_TRUE(first.isFinished());
    EXPECT_EQ(model().settings().autoRehideSeconds, 99);  // the first import went through
    EXPECT_FALSE(model().isImporting());
}

TEST_F(AppModelTransfer, ABackupsFolderThatCannotBeWrittenStopsTheImportBeforeAnythingChanges) {
    const auto before = file("settings.json");
    std::filesystem::remove_all(dataFolder() / "backups");
    rt::files::writeAtomically(dataFolder() / "backups", "a file where the folder should be");
    EXPECT_THROW(loop.run(model().commitImportedSetup(otherSetup())), std::filesystem::filesystem_error);
    EXPECT_EQ(file("settings.json"), before);
    EXPECT_FALSE(model().isImporting());
}

TEST_F(AppModelTransfer, AnImportedRuleActsAtOnce) {
    auto setup = otherSetup();
    setup.triggers.rules.push_back(TriggerRule{rt::Uuid::random(), "Always", true,
                                               TriggerCondition::notOf(TriggerCondition::focusActive()),
                                               TriggerAction::revealHidden()});
    clearCalls();
    loop.run(model().commitImportedSetup(setup));
    loop.runUntilIdle();
    EXPECT_NE(std::ranges::find(engine->calls, "reveal true held"), engine->calls.end());
}

}  // namespace
}  // namespace zorvel
