#include "ZorvelUI/AliasSuggestion.hpp"

#include <array>
#include <set>
#include <utility>

namespace zorvel::AliasSuggestion {

namespace {

// Bundle-identifier prefix -> alias, first match wins; no prefix follows a shorter one it begins with.
constexpr std::array<std::pair<std::string_view, std::string_view>, 113> table{{
    {"com.1password", "1p"},
    {"com.agilebits.onepassword", "1p"},
    {"com.anthropic.claude", "cl"},
    {"com.apple.controlcenter", "cc"},
    {"com.apple.finder", "fi"},
    {"com.apple.iCal", "cal"},
    {"com.apple.mail", "mail"},
    {"com.apple.MobileSMS", "msg"},
    {"com.apple.music", "mus"},
    {"com.apple.Safari", "saf"},
    {"com.apple.systempreferences", "sys"},
    {"com.apple.Terminal", "term"},
    {"com.atlassian", "jira"},
    {"com.bitwarden", "bw"},
    {"com.brave.Browser", "brave"},
    {"com.crashplan", "cp"},
    {"com.docker", "dock"},
    {"com.electron.dockerdesktop", "dock"},
    {"com.figma", "fig"},
    {"com.flexibits.fantastical", "cal"},
    {"com.getdropbox", "drop"},
    {"com.google.Chrome", "chr"},
    {"com.google.drivefs", "gd"},
    {"com.google.GeminiMacOS", "gem"},
    {"com.hegenberg.BetterTouchTool", "btt"},
    {"com.if.Amphetamine", "amp"},
    {"com.jetbrains", "jb"},
    {"com.knollsoft.Rectangle", "rect"},
    {"com.linearity", "vec"},
    {"com.linear", "lin"},
    {"com.lwouis.alt-tab-macos", "alt"},
    {"com.microsoft.Excel", "xl"},
    {"com.microsoft.Outlook", "out"},
    {"com.microsoft.teams", "teams"},
    {"com.microsoft.VSCode", "code"},
    {"com.mowglii.ItsycalApp", "itsy"},
    {"com.notion", "not"},
    {"com.obsidian", "obs"},
    {"com.objective-see", "os"},
    {"com.openai", "gpt"},
    {"com.parallels", "prl"},
    {"com.postgresapp", "pg"},
    {"com.pushplaylabs.sidekick", "sk"},
    {"com.raycast", "ray"},
    {"com.readdle.spark", "spark"},
    {"com.runningwithcrayons.Alfred", "alf"},
    {"com.skype", "sky"},
    {"com.smileonmymac.textexpander", "tex"},
    {"com.spotify", "spot"},
    {"com.surteesstudios.Bartender", "bart"},
    {"com.tapbots.Tweetbot", "tb"},
    {"com.tinyspeck.slackmacgap", "slack"},
    {"com.todoist", "todo"},
    {"com.utmapp", "utm"},
    {"com.valvesoftware.steam", "steam"},
    {"com.zoom", "zoom"},
    {"net.freemacsoft.AppCleaner", "ac"},
    {"net.matthewpalmer.Vanilla", "van"},
    {"org.mozilla.firefox", "ff"},
    {"org.videolan.vlc", "vlc"},
    {"us.zoom", "zoom"},
    {"ai.perplexity", "px"},
    {"app.macdials", "dials"},
    {"app.monitorcontrol", "mc"},
    {"app.sizemac", "size"},
    {"io.tailscale", "ts"},
    {"md.obsidian", "obs"},
    {"com.tamblewick.quill", "quill"},
    {"com.tamblewick.tally", "tally"},
    {"com.tamblewick.ferry", "ferry"},
    {"com.tamblewick.pebble", "peb"},
    {"com.tamblewick.zorvel", "zorvel"},
    {"com.electron.wispr-flow", "wf"},
    {"com.irradiatedsoftware.SizeUp", "su"},
    {"com.crowdstrike", "cs"},
    {"com.malwarebytes", "mb"},
    {"com.nordvpn", "vpn"},
    {"com.expressvpn", "vpn"},
    {"com.plexapp", "plex"},
    {"com.sonos", "son"},
    {"com.elgato", "elg"},
    {"com.logi", "logi"},
    {"com.discord", "dis"},
    {"com.hnc.Discord", "dis"},
    {"com.signal", "sig"},
    {"org.whispersystems", "sig"},
    {"com.telegram", "tg"},
    {"ru.keepcoder.Telegram", "tg"},
    {"com.evernote", "ev"},
    {"com.bear", "bear"},
    {"net.shinyfrog.bear", "bear"},
    {"com.culturedcode.ThingsMac", "things"},
    {"com.omnigroup.OmniFocus", "of"},
    {"com.toggl", "tog"},
    {"com.rescuetime", "rt"},
    {"com.tunnelbear", "tun"},
    {"com.cleanshot", "cs"},
    {"pl.maketheweb.cleanshotx", "shot"},
    {"com.reincubate.camo", "camo"},
    {"com.loom", "loom"},
    {"com.krisp", "krisp"},
    {"com.backblaze", "bb"},
    {"com.carbonite", "carb"},
    {"com.synology", "syn"},
    {"com.wdc", "wd"},
    {"com.hazeover", "haze"},
    {"com.macpaw", "mp"},
    {"com.pilotmoon.scroll-reverser", "scr"},
    {"com.blackmagic", "bm"},
    {"com.adobe", "adobe"},
    {"com.sketch", "sk"},
    {"com.pixelmator", "pxm"},
    {"com.bohemiancoding.sketch", "sketch"},
}};

// ASCII only: the table and the derived aliases are ASCII, and other scripts count as separators anyway.
std::string lowercased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The table with its prefixes lower-cased once, as every bundle identifier is compared with all of them.
const std::vector<std::pair<std::string, std::string_view>>& lowercasedTable() {
    static const auto lowered = [] {
        std::vector<std::pair<std::string, std::string_view>> entries;
        entries.reserve(table.size());
        for (const auto& [prefix, alias] : table) entries.emplace_back(lowercased(prefix), alias);
        return entries;
    }();
    return lowered;
}

bool isAsciiAlphanumeric(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string derive(std::string_view name) {
    std::vector<std::string> words;
    std::string current;
    for (unsigned char c : name) {
        if (isAsciiAlphanumeric(c)) {
            current.push_back(static_cast<char>(c));
        } else if (!current.empty()) {
            words.push_back(lowercased(current));
            current.clear();
        }
    }
    if (!current.empty()) words.push_back(lowercased(current));

    if (words.empty()) return {};
    if (words.size() == 1) return words.front().substr(0, 4);
    std::string initials;
    for (std::size_t i = 0; i < words.size() && i < 5; ++i) initials.push_back(words[i].front());
    return initials;
}

std::string alias(const MenuBarItem& item, std::string_view displayName) {
    const std::string bundleID = lowercased(item.id.bundleID);
    for (const auto& [prefix, alias] : lowercasedTable())
        if (bundleID.starts_with(prefix)) return std::string(alias);
    return derive(displayName.empty() ? std::string_view(item.appName) : displayName);
}

std::map<std::string, std::string> unique(const std::vector<NamedItem>& pairs) {
    std::map<std::string, std::string> result;
    std::set<std::string> used;
    for (const auto& pair : pairs) {
        const std::string base = alias(pair.item, pair.name);
        if (base.empty()) continue;
        std::string candidate = base;
        for (int number = 2; used.contains(candidate); ++number) candidate = base + std::to_string(number);
        used.insert(candidate);
        result[pair.item.id.stableKey()] = candidate;
    }
    return result;
}

}  // namespace zorvel::AliasSuggestion
