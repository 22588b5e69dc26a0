#include "ZorvelUI/Settings/ProfilesPresenter.hpp"

#include "ZorvelUI/Settings/QtValues.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class ProfilesPane : public testsupport::ModelFixture {
protected:
    void SetUp() override {
        engine->publish({barItem("com.a", Section::shown, 10), barItem("com.b", Section::hidden, 20),
                         barItem("com.c", Section::hidden, 30)});
        start();
        pane = std::make_unique<ProfilesPresenter>(model().shared_from_this());
        pane->appeared();
    }
    const ProfileRows::Row& row(std::size_t index) { return pane->rows()->all().at(index); }
    QString rowData(std::size_t index, int role) {
        return pane->rows()->data(pane->rows()->index(static_cast<int>(index)), role).toString();
    }
    void saveAs(const QString& name) {
        pane->setNewName(name);
        pane->save();
    }

    std::unique_ptr<ProfilesPresenter> pane;
};

TEST_F(ProfilesPane, ANameIsSavedWithoutItsSurroundingWhiteSpaceAndABlankOneNotAtAll) {
    for (const char* blank : {"", "   ", "\t", " \n\u2003"}) {
        pane->setNewName(QString::fromUtf8(blank));
        EXPECT_FALSE(pane->canSave()) << blank;
        pane->save();
    }
    EXPECT_TRUE(model().profiles().profiles.empty());
    EXPECT_EQ(pane->kicker(), "No Profiles Yet");
    EXPECT_TRUE(pane->empty());

    saveAs("  Work\n");
    EXPECT_EQ(pane->newName(), "");
    ASSERT_EQ(model().profiles().profiles.size(), 1u);
    EXPECT_EQ(model().profiles().profiles[0].name, "Work");
    EXPECT_EQ(pane->kicker(), "1 Profile");
    saveAs("Travel");
    saveAs("Travel");
    EXPECT_EQ(pane->kicker(), "3 Profiles");
}

TEST_F(ProfilesPane, RowsShowTheActiveProfileItsSummaryAndWhatItsMenuOffers) {
    saveAs("Work");
    saveAs("Home");
    EXPECT_TRUE(row(0).active);
    EXPECT_FALSE(row(1).active);
    EXPECT_EQ(row(0).summary, "1 shown \u00B7 2 hidden \u00B7 0 always hidden \u00B7 keeps its look");
    EXPECT_EQ(rowData(0, ProfileRows::lookActionRole), "Stop Remembering the Look");
    EXPECT_EQ(rowData(1, ProfileRows::moreLabelRole), "More actions for Home");
    EXPECT_EQ(rowData(1, ProfileRows::deleteQuestionRole), "Delete the \u201CHome\u201D profile?");

    pane->toggleRemembersLook(row(1).id);
    EXPECT_EQ(row(1).summary, "1 shown \u00B7 2 hidden \u00B7 0 always hidden");
    EXPECT_EQ(rowData(1, ProfileRows::lookActionRole), "Remember This Look Too");
    pane->switchTo(row(1).id);
    EXPECT_TRUE(row(1).active);
}

TEST_F(ProfilesPane, RenamingStoresWhatWasTypedEscapeKeepsTheNameAndABlankNameIsRefused) {
    saveAs("Work");
    const QString id = row(0).id;
    pane->startRename(id);
    EXPECT_TRUE(row(0).renaming);
    EXPECT_EQ(pane->renameText(), "Work");
    pane->setRenameText("Office ");
    pane->commitRename();
    EXPECT_FALSE(row(0).renaming);
    EXPECT_EQ(model().profiles().profiles[0].name, "Office ");

    pane->startRename(id);
    pane->setRenameText("Elsewhere");
    pane->cancelRename();
    EXPECT_EQ(model().profiles().profiles[0].name, "Office ");

    pane->startRename(id);
    pane->setRenameText("  ");
    pane->commitRename();
    EXPECT_EQ(model().profiles().profiles[0].name, "Office ");
}

TEST_F(ProfilesPane, DeletingAsksFirstAndTheNextProfileBecomesActive) {
    saveAs("Work");
    saveAs("Home");
    pane->askDelete(row(0).id);
    EXPECT_TRUE(row(0).confirmingDelete);
    pane->askDelete(row(1).id);  // the question moves to the other row
    EXPECT_FALSE(row(0).confirmingDelete);
    pane->cancelDelete();
    EXPECT_EQ(model().profiles().profiles.size(), 2u);

    pane->askDelete(row(0).id);
    pane->confirmDelete();
    ASSERT_EQ(pane->rows()->rowCount(), 1);
    EXPECT_EQ(row(0).name, "Home");
    EXPECT_TRUE(row(0).active);
    pane->askDelete(row(0).id);
    pane->confirmDelete();
    EXPECT_TRUE(pane->empty());
    EXPECT_EQ(model().profiles().activeID, std::nullopt);
}

TEST_F(ProfilesPane, AHotKeyAnotherProfileHasIsRefusedAndARefusedRegistrationShows) {
    saveAs("Work");
    saveAs("Home");
    const auto keys = qtvalues::shortcut(KeyShortcut{18, KeyShortcut::control | KeyShortcut::option});
    pane->recordShortcut(row(1).id, keys);
    EXPECT_EQ(pane->shortcutRefusal(row(0).id, keys),
              "Zorvel already uses these keys for the Home profile. Pick a different shortcut.");
    EXPECT_EQ(pane->shortcutRefusal(row(1).id, keys), "");
    EXPECT_EQ(row(1).shortcut.toMap()["keyCode"], 18);
    EXPECT_TRUE(row(0).shortcut.isNull());

    model().setShortcutProblems({AppModel::profileShortcutRole(model().profiles().profiles[1].id)});
    EXPECT_EQ(row(1).problem, "Another app already uses these keys. Pick a different shortcut.");
    EXPECT_EQ(row(0).problem, "");
}

TEST_F(ProfilesPane, TheListFollowsChangesMadeElsewhereAndTheViewStateStartsOverOnEachVisit) {
    model().saveProfileFromCurrent("From the menu");
    EXPECT_EQ(row(0).name, "From the menu");
    pane->setNewName("half typed");
    pane->startRename(row(0).id);
    pane->appeared();
    EXPECT_EQ(pane->newName(), "");
    EXPECT_FALSE(row(0).renaming);
}

}  // namespace
}  // namespace zorvel
