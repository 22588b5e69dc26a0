#include "ZorvelUI/Settings/SettingsPane.hpp"

#include <algorithm>
#include <string>

namespace zorvel {

namespace {

constexpr std::array<SettingsPaneInfo, SettingsPanes::count> panes{{
    {SettingsPane::general, "general", "General", "gearshape",
     "Choose how Zorvel launches, reveals items, and applies your layout."},
    {SettingsPane::arrange, "arrange", "Menu Bar Layout", "rectangle.topthird.inset.filled",
     "Choose which menu bar items stay shown, hidden, or always hidden."},
    {SettingsPane::triggers, "triggers", "Triggers", "bolt", "Apply an action while a condition is true."},
    {SettingsPane::profiles, "profiles", "Profiles", "square.stack.3d.up", "Save and switch between menu bar layouts."},
    {SettingsPane::search, "search", "Search", "magnifyingglass", "Find menu bar items by name, alias, or shortcut."},
    {SettingsPane::appearance, "appearance", "Menu Bar Style", "paintpalette",
     "Change the menu bar's appearance and optional icon capture."},
    {SettingsPane::spacing, "spacing", "Spacing", "arrow.left.and.right",
     "Change icon spacing; all apps pick it up after your next login."},
    {SettingsPane::about, "about", "About", "info.circle", "Check for updates, find your data, and get help."},
}};

std::string lowered(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return result;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A path component with its %XX escapes decoded, as the system reads a link's last component.
std::string percentDecoded(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = hexDigit(text[i + 1]);
            int low = hexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                result += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

// The last component of a link's path: trailing slashes do not count, and a path of slashes alone has none.
std::string lastPathComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    if (path.empty() || path == "/") return {};
    auto slash = path.rfind('/');
    return percentDecoded(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

const std::array<SettingsPaneInfo, SettingsPanes::count>& SettingsPanes::all() { return panes; }

const SettingsPaneInfo& SettingsPanes::info(SettingsPane pane) { return panes[static_cast<std::size_t>(pane)]; }

std::optional<SettingsPane> SettingsPanes::fromRawValue(std::string_view rawValue) {
    for (const auto& entry : panes)
        if (entry.rawValue == rawValue) return entry.pane;
    return std::nullopt;
}

int SettingsPanes::number(SettingsPane pane) { return static_cast<int>(pane) + 1; }

std::optional<SettingsPane> SettingsPanes::paneOfLink(std::string_view url) {
    constexpr std::string_view prefix = "zorvel://";
    if (!url.starts_with(prefix)) return std::nullopt;
    auto rest = url.substr(prefix.size());
    rest = rest.substr(0, std::min(rest.find('?'), rest.find('#')));
    auto slash = rest.find('/');
    auto authority = rest.substr(0, slash);
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    authority = authority.substr(0, authority.find(':'));
    if (lowered(authority) != "settings") return std::nullopt;
    if (slash == std::string_view::npos) return std::nullopt;
    return fromRawValue(lastPathComponent(rest.substr(slash)));
}

}  // namespace zorvel
