#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Image.hpp"

namespace platform {

// The workspace's knowledge of applications and their icons, and the platform's image loader. Main thread.
class ApplicationIcons {
public:
    virtual ~ApplicationIcons() = default;

    // Bundle locations of the running applications with this identifier, in the workspace's order.
    virtual std::vector<std::filesystem::path> runningApplicationBundles(std::string_view bundleID) const = 0;
    // Where the workspace finds the installed application with this identifier.
    virtual std::optional<std::filesystem::path> applicationLocation(std::string_view bundleID) const = 0;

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
