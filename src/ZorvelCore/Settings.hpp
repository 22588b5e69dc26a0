#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Date.hpp"
#include "ZorvelCore/JsonCoding.hpp"
#include "ZorvelCore/KeyShortcut.hpp"

namespace zorvel {

// The menu-bar look that the overlay draws (nothing unless tint, border or shadow is on).
struct Appearance {
    bool tintEnabled = false;
    std::string tintHex = "#000000";
    double tintOpacity = 0.0;
    bool borderEnabled = false;
    bool shadowEnabled = false;
    double cornerRadius = 0.0;

    friend bool operator==(const Appearance&, const Appearance&) = default;
};

// The look of the app's own windows.
enum class WindowTheme { system, light, dark };
inline constexpr WindowTheme allWindowThemes[] = {WindowTheme::system, WindowTheme::light, WindowTheme::dark};
std::string_view rawValue(WindowTheme theme);

// The user's name for an item, keyed by the item's stable key.
struct ItemAlias {
    std::string key;
    std::string alias;
    friend bool operator==(const ItemAlias&, const ItemAlias&) = default;
};

// A per-item hot key, keyed by the item's stable key.
struct ItemHotkey {
    std::string key;
    KeyShortcut shortcut;
    friend bool operator==(const ItemHotkey&, const ItemHotkey&) = default;
};

// What a click on the app's own icon does.
namespace IconClick {
enum class Action { menu, reveal };
// With the menu on plain clicks, a right click reveals, and the other way round.
constexpr Action action(bool rightClick, bool clickOpensMenu) {
    return rightClick == clickOpensMenu ? Action::reveal : Action::menu;
}
}  // namespace IconClick

// The user's preferences as one value, written whole to "settings.json".
struct Settings {
    std::int64_t version = 1;
    double autoRehideSeconds = 10.0;
    bool revealOnHover = false;
    bool revealOnScroll = false;
    bool liveLayout = true;
    Appearance appearance;
    WindowTheme windowTheme = WindowTheme::system;
    bool pixelPerfectIconsEnabled = false;
    bool launchAtLogin = false;
    std::optional<std::int64_t> iconSpacing;
    std::optional<KeyShortcut> revealShortcut;
    std::optional<KeyShortcut> searchShortcut;
    bool secondaryBarEnabled = false;
    std::vector<ItemAlias> itemAliases;
    std::vector<ItemHotkey> itemHotkeys;
    bool hideZorvelIcon = false;
    bool showInDockAndSwitcher = true;
    bool iconClickOpensMenu = true;
    bool onboardingCompleted = false;
    bool moveToApplicationsDeclined = false;
    bool downloadUpdatesAutomatically = false;
    std::optional<bool> installUpdatesAutomatically;
    std::vector<std::string> seenPaneGuides;
    std::optional<std::int64_t> spacingAppliedAtLogin;
    std::optional<rt::Date> spacingBaselineSession;
    bool cloudSyncEnabled = false;

    bool installsUpdatesAutomatically() const;

    std::optional<std::string> alias(std::string_view key) const;
    // Removes the key's alias; a name that is not blank is then appended as given (untrimmed).
    void setAlias(const std::optional<std::string>& alias, std::string_view key);
    std::optional<KeyShortcut> itemHotkey(std::string_view key) const;
    void setItemHotkey(const std::optional<KeyShortcut>& shortcut, std::string_view key);

    friend bool operator==(const Settings&, const Settings&) = default;
};

template <>
struct JsonCoding<Appearance> {
    static rt::json::Value encode(const Appearance& appearance, DateForm);
    static Appearance decode(const rt::json::Reader& reader, DateForm);
};

template <>
struct JsonCoding<WindowTheme> {
    static rt::json::Value encode(WindowTheme theme, DateForm);
    static WindowTheme decode(const rt::json::Reader& reader, DateForm);
};

template <>
struct JsonCoding<ItemAlias> {
    static rt::json::Value encode(const ItemAlias& alias, DateForm);
    static ItemAlias decode(const rt::json::Reader& reader, DateForm);
};

template <>
struct JsonCoding<ItemHotkey> {
    static rt::json::Value encode(const ItemHotkey& hotkey, DateForm);
    static ItemHotkey decode(const rt::json::Reader& reader, DateForm);
};

// Numbers that are not finite are written as 0 (finiteOrZero).
template <>
struct JsonCoding<Settings> {
    static rt::json::Value encode(const Settings& settings, DateForm dates);
    static Settings decode(const rt::json::Reader& reader, DateForm dates);
};

}  // namespace zorvel
