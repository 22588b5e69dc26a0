#pragma once

#include <filesystem>
#include <vector>

namespace platform {

// The Finder as the workspace drives it.
class FileViewer {
public:
    virtual ~FileViewer() = default;
    // Opens Finder windows with these files and folders selected.
    virtual void selectFiles(const std::vector<std::filesystem::path>& paths) = 0;
};

}  // namespace platform
