#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

using testsupport::barItem;

class AppModelProfiles : public testsupport::ModelFixture {
protected:
    void SetUp() override {
        engine->publish({barItem("com.a", Section::shown, 10), barItem("com.b", Section::hidden, 20)});
        start();
        loop.advance(rt::seconds(1));  // the look applied at start-up is behind us
        clearCalls();
        engine->applied.clear();
    }
    const Profile& profileAt(std::size_t index) { return model().profiles().profiles.at(index); }
    rt::json::Value savedProfiles() {
        loop.advance(rt::seconds(0.4));
        return rt::json::parse(readDataFile("profiles.json"));
    }
};

TEST_F(AppModelProfiles, SavingCapturesTheBarAsItIsAndTheFirstBecomesActive) {
    model().saveProfileFromCurrent("Work");
    model().saveProfileFromCurrent("Work");
    ASSERT_EQ(model().profiles().profiles.size(), 2u);
    EXPECT_EQ(model().profiles().activeID, profileAt(0).id);
    EXPECT_NE(profileAt(0).id, profileAt(1).id);
    EXPECT_EQ(profileAt(1).name, "Work");
    EXPECT_EQ(profileAt(0).layout.ids(Section::hidden), std::vector<MenuBarItemID>{barItem("com.b", Section::hidden).id});
    EXPECT_EQ(profileAt(0).appearance, Appearance{});
    EXPECT_EQ(savedProfiles()["profiles"].size(), 2u);
}

TEST_F(AppModelProfiles, SwitchingAppliesTheLayoutAndOnlyADifferentLook) {
    model().saveProfileFromCurrent("Plain");
    Appearance tinted;
    tinted.tintEnabled = true;
    model().setAppearance(tinted);
    model().saveProfileFromCurrent("Tinted");
    model().setProfileRemembersLook(false, profileAt(0).id);
    overlay->applied.clear();
    loop.advance(rt::seconds(1));
    std::filesystem::remove(dataFile("settings.json"));

    model().switchToProfile(profileAt(0).id);  // no look: the tint stays
    loop.advance(rt::seconds(1));
    EXPECT_TRUE(overlay->applied.empty());
    EXPECT_FALSE(std::filesystem::exists(dataFile("settings.json")));
    EXPECT_EQ(engine->applied.back(), profileAt(0).layout);
    EXPECT_EQ(model().profiles().activeID, profileAt(0).id);

    model().setAppearance(Appearance{});
    model().switchToProfile(profileAt(1).id);
    EXPECT_EQ(model().settings().appearance, tinted);
    EXPECT_EQ(overlay->applied.back(), tinted);
    loop.runUntilIdle();

    const auto applies = engine->applied.size();
    model().switchToProfile(rt::Uuid::random());  // unknown: nothing at all
    loop.advance(rt::seconds(1));
    EXPECT_EQ(engine->applied.size(), applies);
}

TEST_F(AppModelProfiles, AProfileShortcutMovesAwayFromTheProfileThatHadIt) {
    int changes = 0;
    model().onShortcutsChanged = [&] { ++changes; };
    model().saveProfileFromCurrent("A");
    model().saveProfileFromCurrent("B");
    const KeyShortcut keys{18, KeyShortcut::control};
    model().setProfileShortcut(keys, profileAt(0).id);
    model().setProfileShortcut(keys, profileAt(1).id);
    EXPECT_EQ(profileAt(0).shortcut, std::nullopt);
    EXPECT_EQ(profileAt(1).shortcut, keys);
    model().setProfileShortcut(std::nullopt, profileAt(1).id);
    EXPECT_EQ(profileAt(1).shortcut, std::nullopt);
    EXPECT_EQ(changes, 3);
    model().setProfileShortcut(keys, profileAt(0).id);
    EXPECT_EQ(model().shortcutsInUse().back().name, "the A profile");
    EXPECT_EQ(model().shortcutsInUse().back().role, AppModel::profileShortcutRole(profileAt(0).id));
}

TEST_F(AppModelProfiles, DeletingBacksUpAndMarksTheNextActiveWithoutSwitching) {
    model().saveProfileFromCurrent("A");
    model().saveProfileFromCurrent("B");
    const auto a = profileAt(0).id;
    model().deleteProfile(rt::Uuid::random());
    EXPECT_EQ(model().profiles().profiles.size(), 2u);
    loop.advance(rt::seconds(0.01));
    model().deleteProfile(a);
    EXPECT_EQ(model().profiles().activeID, profileAt(0).id);
    loop.advance(rt::seconds(0.01));
    model().deleteProfile(profileAt(0).id);
    EXPECT_EQ(model().profiles().activeID, std::nullopt);
    loop.runUntilIdle();
    EXPECT_TRUE(engine->applied.empty());
    EXPECT_EQ(Backups(ZorvelPaths::at(dataFolder()), clockOf(loop)).files("profiles").size(), 3u);
}

TEST_F(AppModelProfiles, ReplacingWithTheCurrentLayoutKeepsWhetherTheLookIsRemembered) {
    model().saveProfileFromCurrent("A");
    model().setProfileRemembersLook(false, profileAt(0).id);
    model().saveProfileFromCurrent("B");
    Appearance bordered;
    bordered.borderEnabled = true;
    model().setAppearance(bordered);
    engine->publish({barItem("com.c", Section::alwaysHidden)});
    loop.runUntilIdle();
    model().updateProfileFromCurrent(profileAt(0).id);
    model().updateProfileFromCurrent(profileAt(1).id);
    EXPECT_EQ(profileAt(0).appearance, std::nullopt);
    EXPECT_EQ(profileAt(1).appearance, bordered);
    EXPECT_EQ(profileAt(1).layout.ids(Section::alwaysHidden).size(), 1u);
    EXPECT_TRUE(profileAt(1).layout.ids(Section::hidden).empty());
}

}  // namespace
}  // namespace zorvel
