#include "ZorvelUI/Rules/ApplicationBundle.hpp"

namespace zorvel {

bool runsFromApplicationBundle(const platform::MainBundle& bundle) {
    std::filesystem::path path = bundle.bundlePath();
    // "Zorvel.app/" names the same bundle as "Zorvel.app".
    if (!path.has_filename() && path.has_parent_path()) path = path.parent_path();
    return path.extension() == ".app";
}

}  // namespace zorvel
