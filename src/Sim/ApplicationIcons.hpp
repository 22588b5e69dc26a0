#pragma once

#include <map>
#include <string>

#include "Platform/ApplicationIcons.hpp"

namespace sim {

// The workspace of a simulated Mac as far as icons go: installed and running applications with their
// bundle locations, per-path Finder icons, and the system's generic placeholders. Image files load from
// real files under the world's root (any extension holding PNG bytes).
class ApplicationIcons final : public platform::ApplicationIcons {
public:
    ApplicationIcons();

    void installApplication(const std::string& bundleID, std::filesystem::path bundle);
    void setRunningBundles(const std::string& bundleID, std::vector<std::filesystem::path> bundles);
    // The Finder icon of this path; a path without one shows a generic icon.
    void setFileIcon(const std::filesystem::path& path, platform::ImageRef icon);

    // The generic pictures the system shows for an application bundle and for any other item. Every lookup
    // hands out a new image object with the same pixels, as the system does.
    static platform::ImageRef genericApplicationIcon();
    static platform::ImageRef genericDocumentIcon();

    std::vector<std::filesystem::path> runningApplicationBundles(std::string_view bundleID) const override;
    std::optional<std::filesystem::path> applicationLocation(std::string_view bundleID) const override;
    platform::ImageRef iconForFile(const std::filesystem::path& path) const override;
    platform::ImageRef iconForFileType(std::string_view typeIdentifier) const override;
    platform::ImageRef iconForContentType(std::string_view typeIdentifier) const override;
    platform::ImageRef imageAt(const std::filesystem::path& file) const override;

private:
    std::map<std::string, std::filesystem::path, std::less<>> installed_;
    std::map<std::string, std::vector<std::filesystem::path>, std::less<>> running_;
    std::map<std::filesystem::path, platform::ImageRef> fileIcons_;
};

}  // namespace sim
