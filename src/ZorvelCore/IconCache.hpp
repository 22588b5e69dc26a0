#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/FileIdentity.hpp"
#include "Platform/Workspace.hpp"
#include "Platform/WorkspaceIcons.hpp"
#include "ZorvelCore/ZorvelPaths.hpp"

namespace zorvel {

// Each application's best icon and last known name, kept across launches so that items of applications that
// are not running keep them: the names in "icon-names.json", one PNG per application in "icons" (with what
// each was drawn from in "icon-sources.json", so an unchanged icon is not drawn again). The system's
// generic placeholder icons are never taken. What it decides about an icon is decided once: pictures loaded
// from files are kept by the file's identity, and whether a picture is a generic placeholder is kept per image
// object (images never change once made). Main thread.
class IconCache {
public:
    IconCache(ZorvelPaths paths, std::shared_ptr<const platform::Workspace> workspace,
              std::shared_ptr<const platform::WorkspaceIcons> icons);

    // Stores the name and, when it is good and no good one is cached yet, the icon (in memory and on disk).
    void remember(const std::string& bundleID, const std::string& name, const platform::ImageRef& icon);
    platform::ImageRef icon(const std::string& bundleID);
    std::optional<std::string> name(const std::string& bundleID);

    // The application's own menu-bar glyph, else its Finder icon, else the running icon, else the last good
    // icon seen; generic placeholders never count.
    platform::ImageRef bestIcon(const std::string& bundleID, const platform::ImageRef& running);

    // The outermost ".app" bundle of the running (else installed) application.
    std::optional<std::filesystem::path> outermostAppURL(const std::string& bundleID) const;
    // The path cut after its first component that ends in ".app" (case-sensitive); unchanged without one.
    static std::filesystem::path outermostAppPath(const std::filesystem::path& path);

    static std::optional<std::filesystem::path> menuBarGlyphURL(const std::filesystem::path& app);
    // The glyph as a template image.
    platform::ImageRef menuBarGlyph(const std::filesystem::path& app);

    // The icon redrawn into 32 x 32 pixels as PNG: two icons are the same when these bytes are.
    static std::optional<std::string> normalizedPNG(const platform::Image& image);
    // "/" in a bundle identifier becomes "_".
    std::filesystem::path iconFile(const std::string& bundleID) const;

private:
    struct Verdict {
        std::weak_ptr<const platform::Image> image;  // expired once the address may hold another image
        bool generic = false;
    };

    bool isGeneric(const platform::ImageRef& image);
    // The Finder icon of the application bundle, asked for again only when the bundle changes.
    platform::ImageRef installedIcon(const std::filesystem::path& app);
    std::map<std::string, std::string>& names();
    std::map<std::string, std::string>& sources();
    // Draws the icon into its file, unless the file holds that picture already.
    void store(const std::string& bundleID, const platform::Image& image);

    ZorvelPaths paths_;
    std::shared_ptr<const platform::Workspace> workspace_;
    std::shared_ptr<const platform::WorkspaceIcons> icons_;
    std::optional<std::map<std::string, std::string>> names_;
    // By bundle identifier, the fingerprint of the picture its icon file was drawn from.
    std::optional<std::map<std::string, std::string>> sources_;
    std::map<std::string, platform::ImageRef> memory_;
    // The placeholders redrawn into 32 x 32 pixels: two icons are the same when these pixels are. A list, which
    // compares them for equality only: ordering them trips GCC 12 (a false -Wstringop-overread).
    std::optional<std::vector<std::vector<std::uint8_t>>> genericPlaceholders_;
    std::map<const platform::Image*, Verdict> verdicts_;
    std::size_t verdictsAfterSweep_ = 0;
    std::map<platform::FileIdentity, platform::ImageRef> glyphs_;
    std::map<platform::FileIdentity, platform::ImageRef> installedIcons_;
};

}  // namespace zorvel
