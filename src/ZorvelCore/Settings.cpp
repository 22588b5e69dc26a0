#include "ZorvelCore/Settings.hpp"

#include <algorithm>

#include "ZorvelCore/JsonLists.hpp"
#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel {

namespace {

template <typename Entry>
void removeKey(std::vector<Entry>& entries, std::string_view key) {
    std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
}

template <typename Entry>
const Entry* firstWithKey(const std::vector<Entry>& entries, std::string_view key) {
    auto it =
        std::find_if(entries.begin(), entries.end(), [key](const Entry& entry) { return entry.key == key; });
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace

std::string_view rawValue(WindowTheme theme) {
    switch (theme) {
        case WindowTheme::light:
            return "light";
        case WindowTheme::dark:
            return "dark";
        case WindowTheme::system:
            break;
    }
    return "system";
}

bool Settings::installsUpdatesAutomatically() const {
    return installUpdatesAutomatically.value_or(downloadUpdatesAutomatically);
}

std::optional<std::string> Settings::alias(std::string_view key) const {
    if (auto* entry = firstWithKey(itemAliases, key)) return entry->alias;
    return std::nullopt;
}

void Settings::setAlias(const std::optional<std::string>& name, std::string_view key) {
    removeKey(itemAliases, key);
    if (!name || unicode::trimmed(*name, unicode::Trim::whitespace).empty()) return;
    itemAliases.push_back({std::string(key), *name});
}

std::optional<KeyShortcut> Settings::itemHotkey(std::string_view key) const {
    if (auto* entry = firstWithKey(itemHotkeys, key)) return entry->shortcut;
    return std::nullopt;
}

void Settings::setItemHotkey(const std::optional<KeyShortcut>& shortcut, std::string_view key) {
    removeKey(itemHotkeys, key);
    if (shortcut) itemHotkeys.push_back({std::string(key), *shortcut});
}

rt::json::Value JsonCoding<Appearance>::encode(const Appearance& a, DateForm) {
    return {{"tintEnabled", a.tintEnabled},
            {"tintHex", a.tintHex},
            {"tintOpacity", finiteOrZero(a.tintOpacity)},
            {"borderEnabled", a.borderEnabled},
            {"shadowEnabled", a.shadowEnabled},
            {"cornerRadius", finiteOrZero(a.cornerRadius)}};
}

Appearance JsonCoding<Appearance>::decode(const rt::json::Reader& r, DateForm) {
    r.requireObject();
    return Appearance{r.boolean("tintEnabled"),   r.string("tintHex"),        r.number("tintOpacity"),
                      r.boolean("borderEnabled"), r.boolean("shadowEnabled"), r.number("cornerRadius")};
}

rt::json::Value JsonCoding<WindowTheme>::encode(WindowTheme theme, DateForm) {
    return std::string(rawValue(theme));
}

WindowTheme JsonCoding<WindowTheme>::decode(const rt::json::Reader& r, DateForm) {
    const std::string raw = r.asString();
    for (WindowTheme theme : allWindowThemes)
        if (rawValue(theme) == raw) return theme;
    r.fail("Cannot initialize WindowTheme from invalid String value " + raw);
}

rt::json::Value JsonCoding<ItemAlias>::encode(const ItemAlias& a, DateForm) {
    return {{"key", a.key}, {"alias", a.alias}};
}

ItemAlias JsonCoding<ItemAlias>::decode(const rt::json::Reader& r, DateForm) {
    r.requireObject();
    return ItemAlias{r.string("key"), r.string("alias")};
}

rt::json::Value JsonCoding<ItemHotkey>::encode(const ItemHotkey& h, DateForm dates) {
    return {{"key", h.key}, {"shortcut", encodeJson(h.shortcut, dates)}};
}

ItemHotkey JsonCoding<ItemHotkey>::decode(const rt::json::Reader& r, DateForm dates) {
    r.requireObject();
    return ItemHotkey{r.string("key"), JsonCoding<KeyShortcut>::decode(r.field("shortcut"), dates)};
}

rt::json::Value JsonCoding<Settings>::encode(const Settings& s, DateForm dates) {
    rt::json::Value json = {
        {"version", s.version},
        {"autoRehideSeconds", finiteOrZero(s.autoRehideSeconds)},
        {"revealOnHover", s.revealOnHover},
        {"revealOnScroll", s.revealOnScroll},
        {"liveLayout", s.liveLayout},
        {"appearance", encodeJson(s.appearance, dates)},
        {"windowTheme", encodeJson(s.windowTheme, dates)},
        {"pixelPerfectIconsEnabled", s.pixelPerfectIconsEnabled},
        {"launchAtLogin", s.launchAtLogin},
        {"secondaryBarEnabled", s.secondaryBarEnabled},
        {"itemAliases", encodeList(s.itemAliases, dates)},
        {"itemHotkeys", encodeList(s.itemHotkeys, dates)},
        {"hideZorvelIcon", s.hideZorvelIcon},
        {"showInDockAndSwitcher", s.showInDockAndSwitcher},
        {"iconClickOpensMenu", s.iconClickOpensMenu},
        {"onboardingCompleted", s.onboardingCompleted},
        {"moveToApplicationsDeclined", s.moveToApplicationsDeclined},
        {"downloadUpdatesAutomatically", s.downloadUpdatesAutomatically},
        {"seenPaneGuides", s.seenPaneGuides},
        {"cloudSyncEnabled", s.cloudSyncEnabled},
    };
    putOptional(json, "iconSpacing", s.iconSpacing);
    putOptionalCoded(json, "revealShortcut", s.revealShortcut, dates);
    putOptionalCoded(json, "searchShortcut", s.searchShortcut, dates);
    putOptional(json, "installUpdatesAutomatically", s.installUpdatesAutomatically);
    putOptional(json, "spacingAppliedAtLogin", s.spacingAppliedAtLogin);
    putOptional(json, "spacingBaselineSession", s.spacingBaselineSession,
                [dates](rt::Date d) { return encodeDate(d, dates); });
    return json;
}

Settings JsonCoding<Settings>::decode(const rt::json::Reader& r, DateForm dates) {
    r.requireObject();
    Settings s;
    s.version = r.integer("version");
    s.autoRehideSeconds = r.number("autoRehideSeconds");
    s.revealOnHover = r.boolean("revealOnHover");
    s.revealOnScroll = r.boolean("revealOnScroll");
    s.liveLayout = r.boolean("liveLayout");
    s.appearance = JsonCoding<Appearance>::decode(r.field("appearance"), dates);
    s.windowTheme = JsonCoding<WindowTheme>::decode(r.field("windowTheme"), dates);
    s.pixelPerfectIconsEnabled = r.boolean("pixelPerfectIconsEnabled");
    s.launchAtLogin = r.boolean("launchAtLogin");
    s.iconSpacing = r.optionalInt("iconSpacing");
    s.revealShortcut = decodeOptional<KeyShortcut>(r, "revealShortcut", dates);
    s.searchShortcut = decodeOptional<KeyShortcut>(r, "searchShortcut", dates);
    s.secondaryBarEnabled = r.boolean("secondaryBarEnabled");
    s.itemAliases = decodeList<ItemAlias>(r.field("itemAliases"), dates);
    s.itemHotkeys = decodeList<ItemHotkey>(r.field("itemHotkeys"), dates);
    s.hideZorvelIcon = r.boolean("hideZorvelIcon");
    s.showInDockAndSwitcher = r.boolean("showInDockAndSwitcher");
    s.iconClickOpensMenu = r.boolean("iconClickOpensMenu");
    s.onboardingCompleted = r.boolean("onboardingCompleted");
    s.moveToApplicationsDeclined = r.boolean("moveToApplicationsDeclined");
    s.downloadUpdatesAutomatically = r.boolean("downloadUpdatesAutomatically");
    s.installUpdatesAutomatically = r.optionalBool("installUpdatesAutomatically");
    const auto guides = r.field("seenPaneGuides");
    for (std::size_t i = 0; i < guides.size(); ++i) s.seenPaneGuides.push_back(guides.element(i).asString());
    s.spacingAppliedAtLogin = r.optionalInt("spacingAppliedAtLogin");
    if (auto baseline = r.optionalField("spacingBaselineSession"))
        s.spacingBaselineSession = decodeDate(*baseline, dates);
    s.cloudSyncEnabled = r.boolean("cloudSyncEnabled");
    return s;
}

}  // namespace zorvel
