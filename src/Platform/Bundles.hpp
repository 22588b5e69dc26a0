#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

// Application bundles on disk other than the running one (an unpacked update, for example).
class Bundles {
public:
    virtual ~Bundles() = default;
    // The information entries of the bundle at that path of the Mac; none when it is not a bundle.
    virtual std::optional<std::map<std::string, std::string>> infoEntries(const std::filesystem::path& bundle) const = 0;
};

}  // namespace platform
