#include "ZorvelCore/IconCache.hpp"

#include <algorithm>
#include <functional>

#include "Platform/ImageDrawing.hpp"
#include "Platform/PngCodec.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view namesFile = "icon-names.json";
constexpr std::string_view sourcesFile = "icon-sources.json";
constexpr int normalizedSide = 32;
// 44 x 44 points at two pixels a point.
constexpr int storedSide = 88;

constexpr std::string_view glyphNames[] = {
    "MenuBarIcon.pdf",      "MenuBarIcon@2x.png", "MenuBarIcon.png", "MenuBarIcon.tiff",
    "StatusIcon.pdf",       "StatusIcon@2x.png",  "StatusIcon.png",  "StatusBarIcon.pdf",
    "StatusBarIcon@2x.png", "StatusBarIcon.png",
};

// A JSON object of strings; empty when the file is missing or holds anything else.
std::map<std::string, std::string> readStrings(const fs::path& file) {
    auto bytes = rt::files::read(file);
    if (!bytes) return {};
    auto json = rt::json::Value::parse(*bytes, nullptr, false);
    if (!json.is_object()) return {};
    std::map<std::string, std::string> strings;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!it->is_string()) return {};
        strings.emplace(it.key(), it->get<std::string>());
    }
    return strings;
}

void writeStrings(const fs::path& file, const std::map<std::string, std::string>& strings) {
    rt::json::Value json = rt::json::Value::object();
    for (const auto& [key, value] : strings) json[key] = value;
    try {
        rt::files::writeAtomically(file, rt::json::write(json));
    } catch (const std::exception&) {
        // What changed stays in memory; the next change writes the map again.
    }
}

// Tells one picture from another without keeping it: its size, scale, kind and a hash of its pixels. Should
// the library's hash change, each icon is only written once more.
std::string fingerprint(const platform::Image& image) {
    const std::string_view pixels(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
    return std::to_string(image.width) + "x" + std::to_string(image.height) + "@" +
           std::to_string(image.scale) + (image.isTemplate ? " template " : " ") +
           std::to_string(std::hash<std::string_view>{}(pixels));
}

// The image made from this version of a file: made once, and again when the file changes, when the image of the
// earlier version goes.
platform::ImageRef keptFor(std::map<platform::FileIdentity, platform::ImageRef>& kept, platform::FileIdentity identity,
                           const std::function<platform::ImageRef()>& make) {
    if (auto known = kept.find(identity); known != kept.end()) return known->second;
    std::erase_if(kept, [&](const auto& entry) { return entry.first.path == identity.path; });
    auto image = make();
    kept.emplace(std::move(identity), image);
    return image;
}

}  // namespace

IconCache::IconCache(ZorvelPaths paths, std::shared_ptr<const platform::Workspace> workspace,
                     std::shared_ptr<const platform::WorkspaceIcons> icons)
    : paths_(std::move(paths)), workspace_(std::move(workspace)), icons_(std::move(icons)) {}

std::optional<std::string> IconCache::normalizedPNG(const platform::Image& image) {
    auto drawn = platform::drawnScaled(image, normalizedSide, normalizedSide);
    if (!drawn) return std::nullopt;
    return platform::encodePng(*drawn);
}

bool IconCache::isGeneric(const platform::ImageRef& image) {
    if (auto known = verdicts_.find(image.get()); known != verdicts_.end() && !known->second.image.expired())
        return known->second.generic;
    if (!genericPlaceholders_) {
        genericPlaceholders_.emplace();
        const platform::ImageRef placeholders[] = {
            icons_->iconForFileType("public.item"),
            icons_->iconForFileType("public.data"),
            icons_->iconForFileType("com.apple.application-bundle"),
            icons_->iconForContentType("com.apple.application-bundle"),
            icons_->iconForContentType("public.item"),
        };
        for (const auto& placeholder : placeholders)
            if (placeholder)
                if (auto drawn = platform::drawnScaled(*placeholder, normalizedSide, normalizedSide))
                    genericPlaceholders_->push_back(std::move(drawn->rgba));
    }
    auto drawn = platform::drawnScaled(*image, normalizedSide, normalizedSide);
    const bool generic = drawn && std::ranges::find(*genericPlaceholders_, drawn->rgba) != genericPlaceholders_->end();
    // Verdicts on images that are gone are dropped now and then, so the map stays the size of what is in use.
    if (verdicts_.size() >= 2 * verdictsAfterSweep_ + 64) {
        std::erase_if(verdicts_, [](const auto& entry) { return entry.second.image.expired(); });
        verdictsAfterSweep_ = verdicts_.size();
    }
    verdicts_.insert_or_assign(image.get(), Verdict{image, generic});
    return generic;
}

std::map<std::string, std::string>& IconCache::names() {
    if (!names_) names_ = readStrings(paths_.file(namesFile));
    return *names_;
}

std::map<std::string, std::string>& IconCache::sources() {
    if (!sources_) sources_ = readStrings(paths_.file(sourcesFile));
    return *sources_;
}

fs::path IconCache::iconFile(const std::string& bundleID) const {
    const fs::path folder = paths_.root() / "icons";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    std::string name = bundleID;
    std::replace(name.begin(), name.end(), '/', '_');
    return folder / (name + ".png");
}

void IconCache::remember(const std::string& bundleID, const std::string& name,
                         const platform::ImageRef& image) {
    auto& known = names();
    if (auto it = known.find(bundleID); it == known.end() || it->second != name) {
        known[bundleID] = name;
        writeStrings(paths_.file(namesFile), known);
    }
    if (!image) return;
    // A good cached icon is never replaced within a run; a generic one is. Checked before the new icon, so
    // that a good cached icon spares redrawing it.
    if (auto it = memory_.find(bundleID); it != memory_.end() && !isGeneric(it->second)) return;
    if (isGeneric(image)) return;
    memory_[bundleID] = image;
    store(bundleID, *image);
}

void IconCache::store(const std::string& bundleID, const platform::Image& image) {
    const auto file = iconFile(bundleID);
    const auto drawnFrom = fingerprint(image);
    auto& stored = sources();
    // Every launch sees the same pictures again: the file that holds one already is not drawn anew.
    std::error_code ignored;
    if (auto it = stored.find(bundleID);
        it != stored.end() && it->second == drawnFrom && fs::exists(file, ignored))
        return;
    auto drawn = platform::drawnScaled(image, storedSide, storedSide);
    auto png = drawn ? platform::encodePng(*drawn) : std::nullopt;
    if (!png) return;
    try {
        rt::files::writeAtomically(file, *png);
    } catch (const std::exception&) {
        // The icon stays in memory for this run.
        return;
    }
    stored[bundleID] = drawnFrom;
    writeStrings(paths_.file(sourcesFile), stored);
}

platform::ImageRef IconCache::icon(const std::string& bundleID) {
    if (auto it = memory_.find(bundleID); it != memory_.end()) return it->second;
    auto bytes = rt::files::read(iconFile(bundleID));
    if (!bytes) return nullptr;
    auto loaded = platform::decodePng(*bytes);
    if (loaded) memory_[bundleID] = loaded;
    return loaded;
}

std::optional<std::string> IconCache::name(const std::string& bundleID) {
    auto& known = names();
    if (auto it = known.find(bundleID); it != known.end()) return it->second;
    return std::nullopt;
}

fs::path IconCache::outermostAppPath(const fs::path& path) {
    fs::path built = "/";
    for (const auto& component : path) {
        const std::string text = component.string();
        if (text.empty() || text == "/") continue;
        built /= component;
        if (text.ends_with(".app")) return built;
    }
    return path;
}

std::optional<fs::path> IconCache::outermostAppURL(const std::string& bundleID) const {
    std::optional<fs::path> location;
    for (const auto& app : workspace_->runningApplications())
        if (app.bundleIdentifier == bundleID && app.bundleURL) {
            location = app.bundleURL;
            break;
        }
    if (!location) location = workspace_->urlForApplication(bundleID);
    if (!location) return std::nullopt;
    return outermostAppPath(*location);
}

std::optional<fs::path> IconCache::menuBarGlyphURL(const fs::path& app) {
    const fs::path resources = app / "Contents" / "Resources";
    for (std::string_view name : glyphNames) {
        std::error_code ec;
        if (fs::exists(resources / name, ec)) return resources / name;
    }
    return std::nullopt;
}

platform::ImageRef IconCache::menuBarGlyph(const fs::path& app) {
    auto url = menuBarGlyphURL(app);
    if (!url) return nullptr;
    auto identity = platform::FileIdentity::of(*url);
    if (!identity) return nullptr;
    // A file that does not load is not tried again until it changes.
    return keptFor(glyphs_, std::move(*identity), [&]() -> platform::ImageRef {
        auto loaded = icons_->imageAt(*url);
        if (!loaded || loaded->width <= 0) return nullptr;
        auto glyph = std::make_shared<platform::Image>(*loaded);
        glyph->isTemplate = true;
        return glyph;
    });
}

platform::ImageRef IconCache::installedIcon(const fs::path& app) {
    auto identity = platform::FileIdentity::of(app);
    if (!identity) return icons_->iconForFile(app);
    return keptFor(installedIcons_, std::move(*identity), [&] { return icons_->iconForFile(app); });
}

platform::ImageRef IconCache::bestIcon(const std::string& bundleID, const platform::ImageRef& running) {
    if (auto app = outermostAppURL(bundleID)) {
        if (auto glyph = menuBarGlyph(*app)) return glyph;
        if (auto installed = installedIcon(*app); installed && !isGeneric(installed)) return installed;
    }
    if (running && !isGeneric(running)) return running;
    if (auto cached = icon(bundleID); cached && !isGeneric(cached)) return cached;
    return nullptr;
}

}  // namespace zorvel
