#include <gtest/gtest.h>

#include "ZorvelUI/Settings/PaneGuides.hpp"
#include "ZorvelUI/Settings/SettingsPane.hpp"

namespace zorvel {
namespace {

TEST(SettingsPanes, OnlyAnExactRawValueNamesAPane) {
    EXPECT_EQ(SettingsPanes::fromRawValue("profiles"), SettingsPane::profiles);
    EXPECT_EQ(SettingsPanes::fromRawValue("appearance"), SettingsPane::appearance);
    for (const char* other : {"Profiles", "profiles ", "layout", "menu-bar-layout", ""})
        EXPECT_EQ(SettingsPanes::fromRawValue(other), std::nullopt) << other;
    EXPECT_EQ(SettingsPanes::number(SettingsPane::general), 1);
    EXPECT_EQ(SettingsPanes::number(SettingsPane::about), 8);
}

TEST(SettingsPanes, LinksInsideTheWindowSwitchOnlyOnTheirExactForm) {
    struct Case {
        const char* url;
        std::optional<SettingsPane> pane;
    };
    const Case cases[] = {
        {"zorvel://settings/spacing", SettingsPane::spacing},
        {"zorvel://SETTINGS/arrange", SettingsPane::arrange},
        {"zorvel://settings/panes/about", SettingsPane::about},   // the last component counts
        {"zorvel://settings/profiles/", SettingsPane::profiles},  // a trailing slash does not
        {"zorvel://settings/sp%61cing", SettingsPane::spacing},   // escapes are read
        {"zorvel://settings/search?from=menu", SettingsPane::search},
        {"Zorvel://settings/spacing", std::nullopt},  // the scheme as written
        {"zorvel-dev://settings/spacing", std::nullopt},
        {"zorvel://settings/layout", std::nullopt},  // the shell's alias, not a pane
        {"zorvel://settings/Spacing", std::nullopt},
        {"zorvel://settings", std::nullopt},
        {"zorvel://settings/", std::nullopt},
        {"zorvel://setting/spacing", std::nullopt},
        {"zorvel:settings/spacing", std::nullopt},
        {"https://zorvel.tamblewick.com/settings/spacing", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SettingsPanes::paneOfLink(c.url), c.pane) << c.url;
}

AppModel::GuideContext context(bool clickOpensMenu, std::string reveal, std::string search, bool live) {
    return {clickOpensMenu, std::move(reveal), std::move(search), live};
}

TEST(PaneGuides, EveryPaneHasAGuideOfItsLength) {
    const std::pair<SettingsPane, std::size_t> lengths[] = {
        {SettingsPane::general, 4}, {SettingsPane::arrange, 4}, {SettingsPane::triggers, 3},
        {SettingsPane::profiles, 2}, {SettingsPane::search, 3}, {SettingsPane::appearance, 2},
        {SettingsPane::spacing, 2}, {SettingsPane::about, 3},
    };
    for (auto [pane, length] : lengths)
        EXPECT_EQ(PaneGuides::steps(pane, PaneGuides::firstVisitContext()).size(), length)
            << SettingsPanes::info(pane).rawValue;
}

TEST(PaneGuides, TheLayoutAndSearchGuidesSpeakThePersonsClickShortcutsAndMode) {
    auto menuFirst = PaneGuides::steps(SettingsPane::arrange, context(true, "⌥⌘S", "⌥⌘F", true));
    EXPECT_EQ(menuFirst[0].text,
              "Shown stays in the bar. Hidden comes out when you right-click Zorvel's icon or press {⌥⌘S}. Always "
              "Hidden only comes out when you hold {option} as well.");
    EXPECT_EQ(menuFirst[2].title, "It applies itself");

    auto revealFirst = PaneGuides::steps(SettingsPane::arrange, context(false, "⌃⇧R", "⌥⌘F", false));
    EXPECT_NE(revealFirst[0].text.find("when you click Zorvel's icon or press {⌃⇧R}."), std::string::npos);
    EXPECT_EQ(revealFirst[2].title, "Sort My Bar applies it");
    EXPECT_EQ(revealFirst[2].text, "In On-Demand mode the real menu bar changes when you choose Sort My Bar.");

    auto search = PaneGuides::steps(SettingsPane::search, context(true, "⌥⌘S", "⌃⌥Space", true));
    EXPECT_TRUE(search[0].text.starts_with("Press {⌃⌥Space} in any app"));
    EXPECT_NE(search[0].text.find("{Return}"), std::string::npos);
    EXPECT_EQ(search[1].text, "Give an item a nickname so \"cal\" finds Fantastical.");
    // Nothing else depends on the person.
    EXPECT_EQ(PaneGuides::steps(SettingsPane::general, context(false, "x", "y", false)),
              PaneGuides::steps(SettingsPane::general, PaneGuides::firstVisitContext()));
}

}  // namespace
}  // namespace zorvel
