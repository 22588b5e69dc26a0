#include "SimDesktop/RuntimeFolder.hpp"

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <QtGlobal>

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
    if (!qEnvironmentVariableIsEmpty(variable)) return qEnvironmentVariable(variable).toStdString();
    auto folder = temporary / ("zorvel-runtime-" + std::to_string(::geteuid()));
    ::mkdir(folder.c_str(), 0700);
    if (!isPrivate(folder)) {
        auto pattern = (temporary / "zorvel-runtime-XXXXXX").string();
        // Without one Qt falls back to its own default and says so.
        if (!::mkdtemp(pattern.data())) return {};
        folder = pattern;
    }
    qputenv(variable, QByteArray::fromStdString(folder.string()));
    return folder;
}

}  // namespace simdesktop
