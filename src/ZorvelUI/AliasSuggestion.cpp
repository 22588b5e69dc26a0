#include "ZorvelUI/AliasSuggestion.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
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
char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowercased(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lowered(c);
    return out;
}

// The table's prefixes lower-cased once and grouped by their first characters, as many as the shortest prefix
// has, each group in table order. A prefix that begins an identifier shares its first characters, so an
// identifier is compared with its own group only, and the first row of it that matches is the table's.
class PrefixTable {
public:
    PrefixTable() {
        for (const auto& row : table) headLength_ = std::min(headLength_, row.first.size());
        for (const auto& [prefix, alias] : table) {
            std::string lower = lowercased(prefix);
            groups_[lower.substr(0, headLength_)].emplace_back(std::move(lower), alias);
        }
    }

    // The alias of the first row whose prefix begins the lower-cased identifier, or none.
    std::optional<std::string_view> alias(std::string_view identifier) const {
        if (identifier.size() < headLength_) return std::nullopt;
        const auto group = groups_.find(identifier.substr(0, headLength_));
        if (group == groups_.end()) return std::nullopt;
        for (const auto& [prefix, known] : group->second)
            if (identifier.starts_with(prefix)) return known;
        return std::nullopt;
    }

private:
    // Looked up with the head of an identifier, which takes no copy.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::size_t headLength_ = std::numeric_limits<std::size_t>::max();
    using Rows = std::vector<std::pair<std::string, std::string_view>>;
    std::unordered_map<std::string, Rows, Hash, std::equal_to<>> groups_;
};

const PrefixTable& prefixTable() {
    static const PrefixTable prefixes;
    return prefixes;
}

bool isAsciiAlphanumeric(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string derive(std::string_view name) {
    // The first letter of each of the first five words, and the first word's first four should it be alone.
    std::string initials, firstWord;
    int words = 0;
    bool inWord = false;
    for (const char c : name) {
        if (!isAsciiAlphanumeric(static_cast<unsigned char>(c))) {
            inWord = false;
            continue;
        }
        if (!inWord && ++words <= 5) initials.push_back(lowered(c));
        if (words == 1 && firstWord.size() < 4) firstWord.push_back(lowered(c));
        inWord = true;
    }
    return words == 1 ? firstWord : initials;
}

std::string alias(const MenuBarItem& item, std::string_view displayName) {
    if (const auto known = prefixTable().alias(lowercased(item.id.bundleID))) return std::string(*known);
    return derive(displayName.empty() ? std::string_view(item.appName) : displayName);
}

std::unordered_map<std::string, std::string> unique(const std::vector<NamedItem>& pairs) {
    std::unordered_map<std::string, std::string> result;
    std::unordered_set<std::string> used;
    // The next number to try after each base: every lower one was taken when it was passed, and stays taken.
    std::unordered_map<std::string, int> nextNumber;
    for (const auto& pair : pairs) {
        const std::string base = alias(pair.item, pair.name);
        if (base.empty()) continue;
        std::string candidate = base;
        for (int& number = nextNumber.try_emplace(base, 2).first->second; used.contains(candidate); ++number)
            candidate = base + std::to_string(number);
        used.insert(candidate);
        result[pair.item.id.stableKey()] = candidate;
    }
    return result;
}

}  // namespace zorvel::AliasSuggestion
