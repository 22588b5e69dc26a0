#include "ZorvelUI/Settings/BackupPresenter.hpp"

#include "ZorvelCore/Rules/TriggerCondition.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class BackupCard : public testsupport::ModelFixture {
protected:
    void SetUp() override {
        engine->publish({barItem("com.a", Section::shown)});
        start();
        card = BackupPresenter::make(model().shared_from_this(), loop);
    }
    QUrl write(const std::string& name, const std::string& bytes) {
        const auto path = folder.path() / name;
        rt::files::writeAtomically(path, bytes);
        return QUrl::fromLocalFile(QString::fromStdString(path.string()));
    }
    std::string bundleText(std::string format = std::string(SettingsBundle::currentFormat)) {
        SettingsBundle bundle(std::nullopt, {}, {}, {}, {});
        bundle.format = std::move(format);
        return bundle.encoded();
    }
    void importFile(const QUrl& file) {
        card->chooseImport(file);
        card->replaceSetup();
        loop.runUntilIdle();
    }
    QString linked() { return card->linkedFile(); }

    std::shared_ptr<BackupPresenter> card;
};

TEST_F(BackupCard, AnExportLinksToItsFileAndAFailedOneSaysOnlyThat) {
    const auto file = folder.path() / BackupPresenter::defaultExportName;
    card->exportTo(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    loop.runUntilIdle();
    EXPECT_EQ(card->message(), "Exported your setup.");
    EXPECT_EQ(linked().toStdString(), file.string());
    EXPECT_EQ(SettingsBundle::decode(*rt::files::read(file)).format, SettingsBundle::currentFormat);

    card->exportTo(QUrl::fromLocalFile(QString::fromStdString((folder.path() / "missing" / "x.json").string())));
    loop.runUntilIdle();
    EXPECT_EQ(card->message(), "Export failed.");
    EXPECT_EQ(linked(), "");
}

TEST_F(BackupCard, ChoosingAFileAsksFirstAndCancellingChangesNothingButTheLink) {
    card->exportTo(QUrl::fromLocalFile(QString::fromStdString((folder.path() / "out.json").string())));
    loop.runUntilIdle();
    const auto settingsBefore = readDataFile("settings.json");

    card->chooseImport(write("team setup.json", bundleText()));
    EXPECT_TRUE(card->confirmingImport());
    EXPECT_TRUE(card->importBody().startsWith("Importing team setup.json replaces your layouts"));
    EXPECT_EQ(card->message(), "Exported your setup.");
    EXPECT_EQ(linked(), "");

    card->cancelImport();
    loop.runUntilIdle();
    EXPECT_FALSE(card->confirmingImport());
    EXPECT_FALSE(card->importPending());
    EXPECT_EQ(card->message(), "Exported your setup.");
    EXPECT_EQ(readDataFile("settings.json"), settingsBefore);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "backups") &&
                 !std::filesystem::is_empty(dataFolder() / "backups"));
}

TEST_F(BackupCard, EachImportOutcomeHasItsTextAndOnlyAKeptCopyIsLinked) {
    const std::string tooBig(SettingsBundle::maximumSize + 1, ' ');
    const std::string exactlyAtTheLimit(SettingsBundle::maximumSize, ' ');
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;  // "%s" stands for the file's name
        bool linksCopy;
    };
    const std::string whole = bundleText();
    const std::string notAFormat = "The file \u201C%s\u201D couldn\u2019t be opened because it isn\u2019t in the correct format.";
    const std::vector<Case> cases = {
        {"big.json", tooBig, "The settings file is larger than 10 MB.", false},
        {"other.json", bundleText("zorvel-settings-v9"), "This settings format is not supported by this version of Zorvel.", false},
        {"broken.json", "{not json", notAFormat, false},
        {"cut.json", whole.substr(0, whole.size() / 2), notAFormat, false},
        {"shape.json", R"({"format": "zorvel-settings-v1", "settings": {}})", notAFormat, false},
        {"limit.json", exactlyAtTheLimit, notAFormat, false},  // passes the size test, fails on what it holds
        {"good.json", bundleText(), "Imported. Your previous setup is backed up.", true},
    };
    for (const auto& c : cases) {
        importFile(write(c.name, c.bytes));
        EXPECT_FALSE(card->importPending()) << c.name;
        EXPECT_EQ(card->message(), QString::fromStdString(c.message).replace("%s", c.name)) << c.name;
        EXPECT_EQ(!linked().isEmpty(), c.linksCopy) << c.name;
        if (c.linksCopy) {
            EXPECT_TRUE(linked().contains("before-import-")) << c.name;
        }
    }
}

TEST_F(BackupCard, AFileThatCannotBeReadIsNamedInASentenceAndTheDetailGoesToTheLog) {
    importFile(QUrl::fromLocalFile(QString::fromStdString((folder.path() / "gone.json").string())));
    EXPECT_EQ(card->message(), "The file \u201Cgone.json\u201D couldn\u2019t be opened because there is no such file.");
    // A device that never ends is read only past the limit.
    importFile(QUrl::fromLocalFile("/dev/zero"));
    EXPECT_EQ(card->message(), "The settings file is larger than 10 MB.");

    importFile(write("broken.json", "{not json"));
    const auto logged = mac->systemLog->lines();
    ASSERT_FALSE(logged.empty());
    EXPECT_TRUE(logged.back().starts_with("Zorvel: could not import broken.json: ")) << logged.back();
    EXPECT_NE(logged.back().find("parse"), std::string::npos) << logged.back();
}

TEST_F(BackupCard, AnImportTheEngineRefusesIsUndoneAndLinksToTheCopy) {
    engine->refuseNextApplies = 1;
    importFile(write("good.json", bundleText()));
    EXPECT_EQ(card->message(), "Import failed. Your previous setup was restored, and a copy of it was kept.");
    EXPECT_TRUE(std::filesystem::exists(linked().toStdString()));
    EXPECT_FALSE(model().isImporting());
}

TEST_F(BackupCard, RestoreTellsEachOutcomeApart) {
    card->restoreLayout();
    loop.runUntilIdle();
    EXPECT_EQ(card->message(), "There is no earlier layout to restore.");

    model().move(barItem("com.a", Section::shown).id, Section::hidden);
    loop.advance(rt::seconds(1));
    engine->failApply = true;
    card->restoreLayout();
    loop.runUntilIdle();
    EXPECT_EQ(card->message(), "Zorvel couldn't put that layout back. Try again.");

    engine->failApply = false;
    card->restoreLayout();
    loop.runUntilIdle();
    EXPECT_EQ(card->message(), "Layout restored.");
    EXPECT_EQ(linked(), "");
}

TEST_F(BackupCard, RestoreWaitsWhileARuleArrangesTheBar) {
    model().move(barItem("com.a", Section::shown).id, Section::hidden);
    loop.advance(rt::seconds(1));
    auto& applications = mac->world->applications();
    sim::ApplicationSpec work;
    work.bundleIdentifier = "com.work";
    work.running = false;
    applications.add(work);
    model().addTrigger(TriggerRule{rt::Uuid::random(), "At work", true, TriggerCondition::appRunning("com.work"),
                                   TriggerAction::moveItem(barItem("com.a", Section::shown).id, Section::shown)});
    applications.launch("com.work");
    loop.runUntilIdle();
    const auto appliedBefore = engine->applied.size();
    card->restoreLayout();
    loop.runUntilIdle();
    EXPECT_EQ(card->message(), "A rule is arranging the bar right now. Try again when it lets go.");
    EXPECT_EQ(engine->applied.size(), appliedBefore) << "the rule's layout stays";

    applications.quit("com.work");
    loop.advance(rt::seconds(6));
    card->restoreLayout();
    loop.runUntilIdle();
    EXPECT_EQ(card->message(), "Layout restored.");
}

}  // namespace
}  // namespace zorvel
