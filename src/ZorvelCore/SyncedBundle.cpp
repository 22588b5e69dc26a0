#include "ZorvelCore/SyncedBundle.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "ZorvelCore/JsonLists.hpp"
#include "ZorvelCore/Spacing.hpp"

namespace zorvel {

namespace {

constexpr DateForm dates = DateForm::iso8601;

double heldRehideDelay(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    return std::min(seconds, 3600.0);
}

}  // namespace

// The fourteen fields that Settings and SyncedSettings share, by name.
template <typename From, typename To>
void copySyncedFields(const From& from, To& to) {
    to.autoRehideSeconds = from.autoRehideSeconds;
    to.revealOnHover = from.revealOnHover;
    to.revealOnScroll = from.revealOnScroll;
    to.liveLayout = from.liveLayout;
    to.appearance = from.appearance;
    to.pixelPerfectIconsEnabled = from.pixelPerfectIconsEnabled;
    to.iconSpacing = from.iconSpacing;
    to.revealShortcut = from.revealShortcut;
    to.searchShortcut = from.searchShortcut;
    to.secondaryBarEnabled = from.secondaryBarEnabled;
    to.itemAliases = from.itemAliases;
    to.itemHotkeys = from.itemHotkeys;
    to.hideZorvelIcon = from.hideZorvelIcon;
    to.iconClickOpensMenu = from.iconClickOpensMenu;
}

SyncedSettings::SyncedSettings(const Settings& settings) {
    copySyncedFields(settings, *this);
}

Settings SyncedSettings::applied(Settings settings) const {
    copySyncedFields(*this, settings);
    settings.autoRehideSeconds = heldRehideDelay(autoRehideSeconds);
    if (iconSpacing) settings.iconSpacing = SpacingController::held(*iconSpacing);
    return settings;
}

rt::json::Value JsonCoding<SyncedSettings>::encode(const SyncedSettings& s, DateForm d) {
    rt::json::Value json = {
        {"autoRehideSeconds", finiteOrZero(s.autoRehideSeconds)},
        {"revealOnHover", s.revealOnHover},
        {"revealOnScroll", s.revealOnScroll},
        {"liveLayout", s.liveLayout},
        {"appearance", encodeJson(s.appearance, d)},
        {"pixelPerfectIconsEnabled", s.pixelPerfectIconsEnabled},
        {"secondaryBarEnabled", s.secondaryBarEnabled},
        {"itemAliases", encodeList(s.itemAliases, d)},
        {"itemHotkeys", encodeList(s.itemHotkeys, d)},
        {"hideZorvelIcon", s.hideZorvelIcon},
        {"iconClickOpensMenu", s.iconClickOpensMenu},
    };
    putOptional(json, "iconSpacing", s.iconSpacing);
    putOptionalCoded(json, "revealShortcut", s.revealShortcut, d);
    putOptionalCoded(json, "searchShortcut", s.searchShortcut, d);
    return json;
}

SyncedSettings JsonCoding<SyncedSettings>::decode(const rt::json::Reader& r, DateForm d) {
    r.requireObject();
    const SyncedSettings defaults;
    SyncedSettings s;
    s.autoRehideSeconds = r.optionalDouble("autoRehideSeconds").value_or(defaults.autoRehideSeconds);
    s.revealOnHover = r.optionalBool("revealOnHover").value_or(defaults.revealOnHover);
    s.revealOnScroll = r.optionalBool("revealOnScroll").value_or(defaults.revealOnScroll);
    s.liveLayout = r.optionalBool("liveLayout").value_or(defaults.liveLayout);
    s.appearance = decodeOptional<Appearance>(r, "appearance", d).value_or(defaults.appearance);
    s.pixelPerfectIconsEnabled =
        r.optionalBool("pixelPerfectIconsEnabled").value_or(defaults.pixelPerfectIconsEnabled);
    s.iconSpacing = r.optionalInt("iconSpacing");
    s.revealShortcut = decodeOptional<KeyShortcut>(r, "revealShortcut", d);
    s.searchShortcut = decodeOptional<KeyShortcut>(r, "searchShortcut", d);
    s.secondaryBarEnabled = r.optionalBool("secondaryBarEnabled").value_or(defaults.secondaryBarEnabled);
    if (auto aliases = r.optionalField("itemAliases")) s.itemAliases = decodeList<ItemAlias>(*aliases, d);
    if (auto hotkeys = r.optionalField("itemHotkeys")) s.itemHotkeys = decodeList<ItemHotkey>(*hotkeys, d);
    s.hideZorvelIcon = r.optionalBool("hideZorvelIcon").value_or(defaults.hideZorvelIcon);
    s.iconClickOpensMenu = r.optionalBool("iconClickOpensMenu").value_or(defaults.iconClickOpensMenu);
    return s;
}

SyncedBundle::SyncedBundle(rt::Date updatedAt, std::string deviceID, std::string deviceName,
                           SyncedSettings settings, SectionLayout layout, ProfileSet profiles,
                           TriggerSet triggers)
    : updatedAt(updatedAt),
      deviceID(std::move(deviceID)),
      deviceName(std::move(deviceName)),
      settings(std::move(settings)),
      layout(std::move(layout)),
      profiles(std::move(profiles)),
      triggers(std::move(triggers)) {}

std::string SyncedBundle::encoded() const {
    const rt::json::Value json = {
        {"format", format},
        {"updatedAt", encodeDate(updatedAt, dates)},
        {"deviceID", deviceID},
        {"deviceName", deviceName},
        {"settings", encodeJson(settings, dates)},
        {"layout", encodeJson(layout, dates)},
        {"profiles", encodeJson(profiles, dates)},
        {"triggers", encodeJson(triggers, dates)},
    };
    return rt::json::write(json, rt::json::Style::compact);
}

SyncedBundle SyncedBundle::decode(std::string_view data) {
    const rt::json::Value json = parseOutsideInput(data);
    const rt::json::Reader r(json);
    r.requireObject();
    SyncedBundle bundle(decodeDate(r.field("updatedAt"), dates), r.string("deviceID"), r.string("deviceName"),
                        JsonCoding<SyncedSettings>::decode(r.field("settings"), dates),
                        JsonCoding<SectionLayout>::decode(r.field("layout"), dates),
                        JsonCoding<ProfileSet>::decode(r.field("profiles"), dates),
                        JsonCoding<TriggerSet>::decode(r.field("triggers"), dates));
    bundle.format = r.string("format");
    return bundle;
}

bool SyncedBundle::contentEquals(const SyncedBundle& other) const {
    return settings == other.settings && layout == other.layout && profiles == other.profiles &&
           triggers == other.triggers;
}

SyncedBundle SyncedBundle::merging(const SyncedBundle& other) const {
    const bool receiverIsNewer = updatedAt >= other.updatedAt;
    const SyncedBundle& newer = receiverIsNewer ? *this : other;
    const SyncedBundle& older = receiverIsNewer ? other : *this;
    SyncedBundle merged = newer;
    merged.format = std::string(currentFormat);
    merged.layout = mergeLayout(newer.layout, older.layout);
    return merged;
}

SectionLayout SyncedBundle::mergeLayout(const SectionLayout& newer, const SectionLayout& older) {
    std::set<MenuBarItemID> known;
    for (const auto& [lane, ids] : newer.sections) known.insert(ids.begin(), ids.end());
    SectionLayout merged;
    for (Section lane : allSections) {
        auto ids = newer.ids(lane);
        for (const auto& id : older.ids(lane))
            if (!known.contains(id)) ids.push_back(id);
        merged.sections[lane] = std::move(ids);
    }
    return merged.normalized();
}

}  // namespace zorvel
