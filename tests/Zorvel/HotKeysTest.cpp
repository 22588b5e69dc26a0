#include <gtest/gtest.h>

#include "Support/JsonLines.hpp"
#include "ShellFixture.hpp"

namespace {

using namespace shelltest;
namespace mods = platform::hotKeyModifiers;

constexpr std::uint32_t optionCommand = mods::option | mods::command;
const KeyShortcut revealDefault{1, KeyShortcut::option | KeyShortcut::command};

std::vector<std::string> eventLines(const Shell& shell) {
    return testsupport::textLines(ZorvelPaths(*shell.world->fileLocations()).file("events.jsonl"));
}

TEST(HotKeys, DefaultRevealShowsEverythingWhenTuckedAndTucksWhenRevealed) {
    Shell shell;
    shell.launched();
    EXPECT_TRUE(shell.hotKeys->press(1, optionCommand));
    shell.loop.runUntilIdle();
    EXPECT_EQ(shell.engine->forceShowCalls(), 1);
    EXPECT_TRUE(shell.engine->isRevealed());
    EXPECT_EQ(shell.model->toggles, 0);
    shell.hotKeys->press(1, optionCommand);
    shell.loop.runUntilIdle();
    EXPECT_EQ(shell.model->toggles, 1);

    EXPECT_TRUE(shell.hotKeys->press(3, optionCommand));
    shell.loop.runUntilIdle();
    EXPECT_EQ(shell.windows.searchToggled, 1);
}

TEST(HotKeys, ItemAndProfileHotKeysActOnTheirTargets) {
    Shell shell;
    auto work = *rt::Uuid::parse("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");
    shell.model->settingsValue.itemHotkeys = {{"com.example#clock##0", KeyShortcut{2, KeyShortcut::control}}};
    shell.model->profileSet.profiles = {Profile{*rt::Uuid::parse("11111111-2222-3333-4444-555555555555"), "Plain", {}},
                                        Profile{work, "Work", {}, std::nullopt, KeyShortcut{13, KeyShortcut::control}}};
    auto delegate = shell.launched();
    EXPECT_EQ(delegate->profileHotKeys().size(), 1u) << "a profile without a shortcut takes no part";
    shell.hotKeys->press(2, mods::control);
    shell.hotKeys->press(13, mods::control);
    shell.loop.runUntilIdle();
    EXPECT_EQ(shell.model->activated, std::vector<std::string>{"com.example#clock##0"});
    EXPECT_EQ(shell.model->switched, std::vector<rt::Uuid>{work});
    EXPECT_TRUE(shell.model->problems.empty());
}

TEST(HotKeys, RefusedShortcutsAreReportedByRoleAndLoggedByKindOnlyWhenTheSetChanges) {
    Shell shell;
    auto work = *rt::Uuid::parse("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");
    shell.hotKeys->holdForOtherApplication(7, mods::control);  // another application holds Control-X
    shell.model->settingsValue.itemHotkeys = {{"a#x##0", revealDefault}, {"b#y##0", revealDefault}};
    shell.model->profileSet.profiles = {Profile{work, "Work", {}, std::nullopt, KeyShortcut{7, KeyShortcut::control}}};
    auto delegate = shell.launched();
    EXPECT_EQ(shell.model->problems,
              (std::set<std::string>{"item:a#x##0", "item:b#y##0", "profile:AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE"}));
    auto lines = eventLines(shell);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("kind":"hotkeys-refused","roles":["item","item","profile"])"), std::string::npos)
        << lines[0];
    EXPECT_NE(shell.systemLog->lines().back().find("could not register hotkey (code 7): OSStatus -9878"),
              std::string::npos);

    delegate->registerHotKeys();
    EXPECT_EQ(eventLines(shell).size(), 1u) << "an unchanged set records nothing";

    shell.model->settingsValue.itemHotkeys.clear();
    shell.model->profileSet.profiles.clear();
    shell.model->shortcutsChanged();
    EXPECT_TRUE(shell.model->problems.empty());
    EXPECT_EQ(eventLines(shell).size(), 1u) << "clearing the problems records no event";
}

TEST(HotKeys, AShortcutMovedFromAnItemToRevealIsRefusedUntilTheNextRegistration) {
    Shell shell;
    KeyShortcut moved{5, KeyShortcut::command | KeyShortcut::shift};
    shell.model->settingsValue.itemHotkeys = {{"a#x##0", moved}};
    auto delegate = shell.launched();
    shell.model->settingsValue.itemHotkeys.clear();
    shell.model->settingsValue.revealShortcut = moved;
    delegate->registerHotKeys();
    EXPECT_EQ(shell.model->problems, std::set<std::string>{"reveal"});
    delegate->registerHotKeys();
    EXPECT_TRUE(shell.model->problems.empty());
}

}  // namespace
