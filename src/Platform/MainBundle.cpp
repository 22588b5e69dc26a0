#include "Platform/MainBundle.hpp"

namespace platform {

bool MainBundle::isApplicationBundle() const {
    // "Zorvel.app/" names the same bundle as "Zorvel.app".
    std::filesystem::path path = bundlePath;
    if (!path.has_filename() && path.has_parent_path()) path = path.parent_path();
    return path.extension() == ".app";
}

}  // namespace platform
