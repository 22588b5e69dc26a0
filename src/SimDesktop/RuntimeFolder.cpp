#include "SimDesktop/RuntimeFolder.hpp"

#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace simdesktop {

namespace {

constexpr const char* variable = "XDG_RUNTIME_DIR";

// What Qt accepts: a real folder (not a link to one), the user's own, with no access for anyone else.
bool isPrivate(const std::filesystem::path& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 0777) == 0700;
}

}  // namespace

std::filesystem::path provideRuntimeFolder(const std::filesystem::path& temporary) {
    if (const char* given = std::getenv(variable); given && *given) return given;
    auto folder = temporary / ("zorvel-runtime-" + std::to_string(::geteuid()));
    ::mkdir(folder.c_str(), 0700);
    if (!isPrivate(folder)) {
        auto pattern = (temporary / "zorvel-runtime-XXXXXX").string();
        // Without one Qt falls back to its own default and says so.
        if (!::mkdtemp(pattern.data())) return {};
        folder = pattern;
    }
    ::setenv(variable, folder.c_str(), 1);
    return folder;
}

}  // namespace simdesktop
