#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MenuBarEngine/SectionLayout.hpp"
#include "Runtime/Date.hpp"
#include "ZorvelCore/Profiles.hpp"
#include "ZorvelCore/Rules/TriggerSet.hpp"
#include "ZorvelCore/Settings.hpp"

namespace zorvel {

// The settings that are meant to be the same on every Mac; the rest of Settings stays with each Mac.
struct SyncedSettings {
    double autoRehideSeconds;
    bool revealOnHover;
    bool revealOnScroll;
    bool liveLayout;
    Appearance appearance;
    bool pixelPerfectIconsEnabled;
    std::optional<std::int64_t> iconSpacing;
    std::optional<KeyShortcut> revealShortcut;
    std::optional<KeyShortcut> searchShortcut;
    bool secondaryBarEnabled;
    std::vector<ItemAlias> itemAliases;
    std::vector<ItemHotkey> itemHotkeys;
    bool hideZorvelIcon;
    bool iconClickOpensMenu;

    SyncedSettings() : SyncedSettings(Settings{}) {}
    // The fourteen fields, unchanged: a local value outside the limits travels as it is.
    explicit SyncedSettings(const Settings& settings);

    // `settings` with the synced fields taken in: the rehide delay held to 0...3600 (0 for anything not
    // finite or not above 0) and a present spacing to the spacing range.
    Settings applied(Settings settings) const;

    friend bool operator==(const SyncedSettings&, const SyncedSettings&) = default;
};

// The one value the user's Macs share through the iCloud key-value store.
struct SyncedBundle {
    static constexpr std::string_view currentFormat = "zorvel-sync-v1";

    std::string format{currentFormat};
    rt::Date updatedAt;
    std::string deviceID;
    std::string deviceName;
    SyncedSettings settings;
    SectionLayout layout;
    ProfileSet profiles;
    TriggerSet triggers;

    SyncedBundle(rt::Date updatedAt, std::string deviceID, std::string deviceName, SyncedSettings settings,
                 SectionLayout layout, ProfileSet profiles, TriggerSet triggers);

    // Compact, sorted keys, "updatedAt" in ISO 8601 with whole seconds.
    std::string encoded() const;
    // Every top-level key is required; the format tag is not checked here. Throws rt::json::DecodeError.
    static SyncedBundle decode(std::string_view data);

    // The same setup (settings, layout, profiles, rules), whoever sent it and when.
    bool contentEquals(const SyncedBundle& other) const;
    // The newer bundle (this one on equal stamps) whole, but for the layout, which keeps the newer lanes and
    // appends what only the older one lists.
    SyncedBundle merging(const SyncedBundle& other) const;
    static SectionLayout mergeLayout(const SectionLayout& newer, const SectionLayout& older);

    friend bool operator==(const SyncedBundle&, const SyncedBundle&) = default;
};

template <>
struct JsonCoding<SyncedSettings> {
    static rt::json::Value encode(const SyncedSettings& settings, DateForm dates);
    // A missing or null key reads as the Settings default (empty lists, absent optionals).
    static SyncedSettings decode(const rt::json::Reader& reader, DateForm dates);
};

}  // namespace zorvel
