#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zorvel {

// The panes of the Settings window, in the rail's order.
enum class SettingsPane { general, arrange, triggers, profiles, search, appearance, spacing, about };

// What the rail, the guide strip and the guide card show of each pane.
struct SettingsPaneInfo {
    SettingsPane pane;
    std::string_view rawValue;  // what settings links, the app model and the stores name it by
    std::string_view title;
    std::string_view symbol;  // a system symbol name
    std::string_view blurb;   // the guide strip's one line
};

namespace SettingsPanes {

inline constexpr std::size_t count = 8;

// Every pane in the rail's order.
const std::array<SettingsPaneInfo, count>& all();
const SettingsPaneInfo& info(SettingsPane pane);
// Only an exact, case-sensitive match of a raw value names a pane.
std::optional<SettingsPane> fromRawValue(std::string_view rawValue);
// The pane's place in the rail, counted from 1.
int number(SettingsPane pane);

// The pane a link opened inside the Settings window switches to: the scheme exactly "zorvel", the host
// "settings" in any case and a pane's raw value exactly as the last path component. Any other link is the
// system's to open.
std::optional<SettingsPane> paneOfLink(std::string_view url);

}  // namespace SettingsPanes

}  // namespace zorvel
