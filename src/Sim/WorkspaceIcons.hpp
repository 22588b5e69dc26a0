#pragma once

#include <map>

#include "Platform/WorkspaceIcons.hpp"

namespace sim {

// The icons of a simulated Mac's workspace: per-path Finder icons and the system's generic placeholders.
// Image files load from real files under the world's root (any extension holding PNG bytes); a name ending in
// "@2x" or "@3x" gives that many pixels a point.
class WorkspaceIcons final : public platform::WorkspaceIcons {
public:
    // The Finder icon of this path; a path without one shows a generic icon. Setting one writes into the file or
    // bundle, as on a real Mac: its modification time moves on.
    void setFileIcon(const std::filesystem::path& path, platform::ImageRef icon);

    // The generic pictures the system shows for an application bundle and for any other item. Every lookup
    // hands out a new image object with the same pixels, as the system does.
    static platform::ImageRef genericApplicationIcon();
    static platform::ImageRef genericDocumentIcon();

    platform::ImageRef iconForFile(const std::filesystem::path& path) const override;
    platform::ImageRef iconForFileType(std::string_view typeIdentifier) const override;
    platform::ImageRef iconForContentType(std::string_view typeIdentifier) const override;
    platform::ImageRef imageAt(const std::filesystem::path& file) const override;

private:
    std::map<std::filesystem::path, platform::ImageRef> fileIcons_;
};

}  // namespace sim
