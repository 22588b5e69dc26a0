#include "ZorvelUI/Settings/GeneralPresenter.hpp"

#include "ZorvelCore/CloudSync.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

class GeneralPane : public testsupport::ModelFixture {
protected:
    GeneralPresenter& pane() {
        if (!pane_) {
            start();
            pane_ = std::make_unique<GeneralPresenter>(model().shared_from_this());
            pane_->appeared();
        }
        return *pane_;
    }

private:
    std::unique_ptr<GeneralPresenter> pane_;
};

TEST_F(GeneralPane, TheAutoHideReadoutAndTheSlider) {
    struct Case {
        double stored;
        const char* readout;
        double slider;
    };
    const Case cases[] = {{0, "Never", 0}, {1, "1s", 1}, {30, "30s", 30}, {2.7, "2s", 2.7}, {600, "600s", 30},
                          {7200, "3600s", 30}};
    for (const auto& c : cases) {
        pane().setAutoRehide(c.stored);
        EXPECT_EQ(pane().autoRehideReadout(), c.readout) << c.stored;
        EXPECT_EQ(pane().autoRehide(), c.slider) << c.stored;
    }
    EXPECT_EQ(model().settings().autoRehideSeconds, 7200);
}

TEST_F(GeneralPane, NotesFollowTheirSettings) {
    EXPECT_EQ(pane().themeNote(), "Follows your Mac's light or dark setting.");
    pane().setWindowTheme("dark");
    EXPECT_EQ(model().settings().windowTheme, WindowTheme::dark);
    EXPECT_EQ(pane().themeNote(), "");

    EXPECT_EQ(pane().dockNote(), "");
    pane().setShowInDock(false);
    EXPECT_EQ(pane().dockNote(), "Zorvel runs from the menu bar only.");

    EXPECT_EQ(pane().hideIconNote(), "");
    pane().setHideIcon(true);
    EXPECT_EQ(pane().hideIconNote(), "{⌥⌘S} still works. Open Zorvel again for Settings.");
    pane().recordRevealShortcut(qtvalues::shortcut(KeyShortcut{15, KeyShortcut::control | KeyShortcut::shift}));
    EXPECT_EQ(pane().hideIconNote(), "{⌃⇧R} still works. Open Zorvel again for Settings.");

    EXPECT_EQ(pane().rightClickNote(), "Right-click reveals your hidden items. Add {option} to include Always Hidden.");
    pane().setIconClickOpensMenu(false);
    EXPECT_EQ(pane().rightClickNote(), "Right-click opens Zorvel's menu. Add {option} to a click to include Always Hidden.");
    pane().setLiveLayout(false);
    EXPECT_EQ(pane().layoutNote(), "On-Demand leaves the bar alone until you press Sort My Bar.");
}

TEST_F(GeneralPane, ARefusedLoginItemChangeLeavesTheSwitchAndExplains) {
    pane().setLaunchAtLogin(true);
    EXPECT_TRUE(pane().launchAtLogin());
    loginItems->setFailure(platform::LoginItemService::Error("Operation not permitted", "SMAppServiceErrorDomain 1"));
    pane().setLaunchAtLogin(false);
    EXPECT_TRUE(pane().launchAtLogin());
    EXPECT_EQ(pane().launchAtLoginNote(),
              "macOS didn't remove Zorvel from your login items: Operation not permitted");
}

TEST_F(GeneralPane, TheRevealShortcutIsRefusedForAnotherRoleAndShowsItsProblem) {
    auto search = qtvalues::shortcut(AppModel::defaultSearchShortcut);
    EXPECT_EQ(pane().revealShortcutRefusal(search),
              "Zorvel already uses these keys for the search shortcut. Pick a different shortcut.");
    EXPECT_EQ(pane().revealShortcutRefusal(qtvalues::shortcut(AppModel::defaultRevealShortcut)), "");
    EXPECT_TRUE(pane().revealShortcut().isNull());
    model().setShortcutProblems({"reveal"});
    EXPECT_EQ(pane().revealShortcutProblem(), "Another app already uses these keys. Pick a different shortcut.");
    pane().recordRevealShortcut(QVariant::fromValue(nullptr));
    EXPECT_EQ(model().settings().revealShortcut, std::nullopt);
}

TEST_F(GeneralPane, TheSyncSwitchStaysUsableWhileOnSoItCanBeTurnedOff) {
    mac->cloudStore->signOut();
    EXPECT_FALSE(pane().cloudSyncSwitchEnabled());
    EXPECT_EQ(pane().cloudSyncNote(), "Sign in to iCloud in System Settings first.");
    model().setCloudSync(true);
    EXPECT_TRUE(pane().cloudSyncSwitchEnabled());
    pane().setCloudSync(false);
    EXPECT_FALSE(model().settings().cloudSyncEnabled);
}

TEST_F(GeneralPane, TheSyncStatusShowsOnlyWhileSyncIsOn) {
    std::string remote = std::string(CloudSync::newerNote);
    mac->cloud->writeFromElsewhere(std::string(CloudSync::key), sim::CloudValue{R"({"format": "zorvel-sync-v9"})", true});
    writeDataFile("settings.json", R"({"cloudSyncEnabled": true})");
    loop.advance(rt::seconds(5));
    EXPECT_EQ(pane().syncStatus(), QString::fromStdString(remote));
    EXPECT_TRUE(pane().syncStatusWarns());
    pane().setCloudSync(false);
    EXPECT_EQ(pane().syncStatus(), "");
}

}  // namespace
}  // namespace zorvel
