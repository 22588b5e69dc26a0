#pragma once

#include <filesystem>
#include <string_view>

#include "Platform/Image.hpp"

namespace platform {

// The workspace's icons (files, bundles, file and content types) and the platform's image loader.
// Main thread.
class WorkspaceIcons {
public:
    virtual ~WorkspaceIcons() = default;

    // The Finder icon of a file or bundle (a generic one for anything without its own).
    virtual ImageRef iconForFile(const std::filesystem::path& path) const = 0;
    // The icon of a file type, by type identifier ("public.item"), through the older file-type lookup.
    virtual ImageRef iconForFileType(std::string_view typeIdentifier) const = 0;
    // The icon of a content type, by type identifier, through the content-type lookup.
    virtual ImageRef iconForContentType(std::string_view typeIdentifier) const = 0;

    // An image file (PDF, PNG, TIFF); null when it does not load.
    virtual ImageRef imageAt(const std::filesystem::path& file) const = 0;
};

}  // namespace platform
