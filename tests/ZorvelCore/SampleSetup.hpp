#pragma once

#include "ZorvelCore/Profiles.hpp"
#include "ZorvelCore/Rules/TriggerSet.hpp"
#include "ZorvelCore/Settings.hpp"

// A small but complete setup: every kind of record with something in it.
namespace sample {

inline zorvel::MenuBarItemID item(const char* bundleID, std::int64_t ordinal = 0,
                                  const char* title = nullptr) {
    return zorvel::MenuBarItemID{bundleID, std::nullopt,
                                 title ? std::optional<std::string>(title) : std::nullopt, ordinal};
}

inline zorvel::SectionLayout layout(std::vector<zorvel::MenuBarItemID> shown,
                                    std::vector<zorvel::MenuBarItemID> hidden = {},
                                    std::vector<zorvel::MenuBarItemID> alwaysHidden = {}) {
    zorvel::SectionLayout l;
    l.sections[zorvel::Section::shown] = std::move(shown);
    l.sections[zorvel::Section::hidden] = std::move(hidden);
    l.sections[zorvel::Section::alwaysHidden] = std::move(alwaysHidden);
    return l;
}

inline zorvel::Settings settings() {
    zorvel::Settings s;
    s.autoRehideSeconds = 4.5;
    s.revealOnHover = true;
    s.appearance.tintEnabled = true;
    s.appearance.tintHex = "#336699";
    s.iconSpacing = 6;
    s.revealShortcut = zorvel::KeyShortcut{1, zorvel::KeyShortcut::command | zorvel::KeyShortcut::option};
    s.itemAliases = {{"com.example.clock###0", "Clock/Timer"}};
    s.spacingBaselineSession = rt::Date{788918400};
    s.cloudSyncEnabled = true;
    return s;
}

inline const rt::Uuid profileID = *rt::Uuid::parse("1D3C5B7A-0000-4000-8000-00000000AB01");

inline zorvel::ProfileSet profiles() {
    zorvel::Profile work{profileID, "Work", layout({item("com.example.clock")}, {item("com.example.vpn")})};
    work.shortcut = zorvel::KeyShortcut{17, zorvel::KeyShortcut::control};
    return zorvel::ProfileSet{{work}, profileID};
}

inline zorvel::TriggerSet triggers() {
    using namespace zorvel;
    return TriggerSet{
        {TriggerRule{*rt::Uuid::parse("2E4D6C8B-0000-4000-8000-00000000CD02"), "On battery", true,
                     TriggerCondition::onBattery(), TriggerAction::switchProfile(profileID)}}};
}

}  // namespace sample
