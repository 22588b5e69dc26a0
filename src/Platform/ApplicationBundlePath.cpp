#include "Platform/ApplicationBundlePath.hpp"

namespace platform {

bool isApplicationBundle(std::filesystem::path bundlePath) {
    while (bundlePath.has_relative_path() && bundlePath.filename().empty()) bundlePath = bundlePath.parent_path();
    return bundlePath.extension() == ".app";
}

}  // namespace platform
