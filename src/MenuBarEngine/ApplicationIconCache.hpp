#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "Platform/Workspace.hpp"

namespace zorvel {

// Application icons for published items, fetched from the workspace the first time an application shows an
// item and kept by bundle location: the workspace draws an icon at every ask, and views compare icons by
// identity, so an application keeps one image object. Main thread.
class ApplicationIconCache {
public:
    explicit ApplicationIconCache(std::shared_ptr<const platform::Workspace> workspace);

    // Null when no application runs as pid. A process without a bundle has nothing to key by and is asked
    // each time.
    platform::ImageRef iconOf(platform::ProcessId pid);

private:
    std::shared_ptr<const platform::Workspace> workspace_;
    std::map<std::filesystem::path, platform::ImageRef> icons_;
};

}  // namespace zorvel
