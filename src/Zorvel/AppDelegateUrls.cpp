// URLs of the app's schemes, and opening the app again while it runs.

#include <map>

#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/AsciiCase.hpp"

namespace zorvel {

namespace {

struct ParsedUrl {
    std::string scheme;
    std::string host;
    std::string path;
};

// scheme "://" host path; anything else has no scheme.
std::optional<ParsedUrl> parse(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    ParsedUrl parsed{url.substr(0, colon), "", ""};
    auto rest = url.substr(colon + 1);
    if (rest.starts_with("//")) {
        rest = rest.substr(2);
        auto slash = rest.find_first_of("/?#");
        parsed.host = rest.substr(0, slash);
        rest = slash == std::string::npos ? "" : rest.substr(slash);
    }
    parsed.path = rest.substr(0, rest.find_first_of("?#"));
    return parsed;
}

std::string paneName(const std::string& path) {
    // The first component after the root; later ones are ignored.
    auto start = path.find_first_not_of('/');
    if (start == std::string::npos) return "";
    auto end = path.find('/', start);
    auto name = asciiLowercased(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
    static const std::map<std::string, std::string> aliases = {{"layout", "arrange"},
                                                               {"menu-bar-layout", "arrange"},
                                                               {"style", "appearance"},
                                                               {"menu-bar-style", "appearance"}};
    auto alias = aliases.find(name);
    return alias == aliases.end() ? name : alias->second;
}

}  // namespace

void AppDelegate::openUrls(const std::vector<std::string>& urls) {
    for (const auto& url : urls) {
        auto parsed = parse(url);
        if (!parsed) continue;
        auto scheme = asciiLowercased(parsed->scheme);
        if (scheme != "zorvel" && scheme != "zorvel-dev") continue;
        if (asciiLowercased(parsed->host) != "settings") continue;
        auto pane = paneName(parsed->path);
        showSettingsOnPane(pane.empty() ? std::nullopt : std::optional(pane));
    }
}

bool AppDelegate::applicationShouldHandleReopen(bool) {
    if (services_.updates->isUpdateTest()) return true;
    settingsWindow().show();
    return false;
}

}  // namespace zorvel
