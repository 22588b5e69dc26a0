#include "ZorvelUI/Design/ItemDisplay.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel::design::ItemDisplay {

namespace {

bool isSystemUi(const std::string& bundleID) {
    return bundleID.starts_with("com.apple.controlcenter") || bundleID == "com.apple.systemuiserver";
}

std::string lowered(std::string_view text) { return unicode::lowercased(text); }

// Keywords, in the order they are tried, and the symbol each stands for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> keywords{{
    {"wi-fi", "wifi"},
    {"wi\u2011fi", "wifi"},  // as the system writes it, with a non-breaking hyphen
    {"wifi", "wifi"},
    {"battery", "battery.100"},
    {"sound", "speaker.wave.2"},
    {"volume", "speaker.wave.2"},
    {"bluetooth", "bluetooth"},
    {"airplay", "airplayvideo"},
    {"screen mirroring", "airplayvideo"},
    {"display", "display"},
    {"focus", "moon"},
    {"do not disturb", "moon"},
    {"now playing", "play.circle"},
    {"nowplaying", "play.circle"},
    {"user", "person.crop.circle"},
    {"keyboard", "keyboard"},
    {"text input", "keyboard"},
    {"clock", "clock"},
    {"siri", "mic"},
    {"control", "switch.2"},
}};

// The path up to and including its first ".app" component: the application a nested helper belongs to.
std::string outermostBundle(const std::filesystem::path& path) {
    std::string text = path.generic_string();
    auto at = text.find(".app/");
    return at == std::string::npos ? text : text.substr(0, at + 4);
}

double luminance(std::uint32_t rgba) {
    double r = (rgba >> 24) & 0xFF, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF;
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255;
}

}  // namespace

std::optional<std::string> symbol(const MenuBarItem& item) {
    if (!isSystemUi(item.id.bundleID)) return std::nullopt;
    auto text = lowered(item.id.title.value_or("") + " " + item.id.axIdentifier.value_or(""));
    for (const auto& [word, name] : keywords)
        if (text.find(word) != std::string::npos) return std::string(name);
    return std::nullopt;
}

bool capturedGlyphIsLight(const MenuBarItem& item) {
    const auto& image = item.capturedImage;
    if (!image || image->width <= 0 || image->height <= 0) return false;
    // Up to 8 by 8 samples spread over the picture; the transparent ones are the bar showing through.
    const int columns = std::min(image->width, 8), rows = std::min(image->height, 8);
    int inked = 0, light = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int x = (2 * column + 1) * image->width / (2 * columns);
            int y = (2 * row + 1) * image->height / (2 * rows);
            auto pixel = image->pixel(x, y);
            if ((pixel & 0xFF) < 128) continue;
            ++inked;
            if (luminance(pixel) > 0.5) ++light;
        }
    }
    return inked > 0 && 2 * light > inked;
}

bool isListed(const MenuBarItem& item, const std::vector<MenuBarItem>& all, const BundlePathLookup& bundlePathOf) {
    const auto& bundle = item.id.bundleID;
    if (item.id.isSystemPinned() || bundle.starts_with("com.apple.controlcenter") ||
        bundle.starts_with("com.surteesstudios.Bartender") || bundle == "com.apple.systemuiserver" ||
        bundle == "com.apple.Spotlight" || bundle == "com.apple.Siri")
        return false;
    auto title = item.id.title && !item.id.title->empty() ? *item.id.title : item.appName;
    auto lower = lowered(title);
    if (lower == "clock" || lower == "wi-fi" || lower == "wifi" || lower.find("battery") != std::string::npos)
        return false;
    if (!item.isDormant) return true;

    auto bundleLower = lowered(bundle);
    bool awakeTwin = std::ranges::any_of(
        all, [&](const MenuBarItem& other) { return !other.isDormant && lowered(other.id.bundleID) == bundleLower; });
    if (awakeTwin) return false;
    if (auto path = bundlePathOf ? bundlePathOf(bundle) : std::nullopt;
        path && outermostBundle(*path).find("/DerivedData/") != std::string::npos)
        return false;
    return item.appIcon || item.capturedImage || symbol(item).has_value();
}

MenuIcon menuIcon(const MenuBarItem& item) {
    if (const auto& image = item.capturedImage)
        return {image, image->width / 2.0, image->height / 2.0, true, {}};
    if (const auto& icon = item.appIcon) return {icon, 16, 16, false, {}};
    return {nullptr, 16, 16, false, symbol(item).value_or("app.dashed")};
}

}  // namespace zorvel::design::ItemDisplay
