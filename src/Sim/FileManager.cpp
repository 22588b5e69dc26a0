#include "Sim/FileManager.hpp"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <system_error>

namespace sim {

namespace fs = std::filesystem;

namespace {

platform::FileManager::Result failure(const std::string& description) { return std::unexpected(description); }

platform::FileManager::Result fromError(const std::error_code& error) {
    if (error) return failure(error.message() + ".");
    return {};
}

}  // namespace

fs::path FileManager::real(const fs::path& path) const { return root_ / path.lexically_normal().relative_path(); }

bool FileManager::fileExists(const fs::path& path) const {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(real(path), ignored));
}

bool FileManager::isWritableFile(const fs::path& path) const {
    if (readOnly_.contains(path.lexically_normal())) return false;
    return fileExists(path);
}

platform::FileManager::Result FileManager::removeItem(const fs::path& path) {
    if (!fileExists(path)) return failure("“" + path.filename().string() + "” couldn’t be removed because it doesn’t exist.");
    std::error_code error;
    fs::remove_all(real(path), error);
    return fromError(error);
}

platform::FileManager::Result FileManager::copyItem(const fs::path& from, const fs::path& to) {
    if (!fileExists(from)) return failure("The file “" + from.filename().string() + "” doesn’t exist.");
    if (fileExists(to)) return failure("“" + to.filename().string() + "” already exists.");
    if (!isWritableFile(to.parent_path()))
        return failure("You don’t have permission to save the file in the folder “" +
                       to.parent_path().filename().string() + "”.");
    std::error_code error;
    fs::copy(real(from), real(to), fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    return fromError(error);
}

platform::FileManager::Result FileManager::moveItem(const fs::path& from, const fs::path& to) {
    if (!fileExists(from)) return failure("The file “" + from.filename().string() + "” doesn’t exist.");
    if (fileExists(to)) return failure("“" + to.filename().string() + "” already exists.");
    if (auto failing = failingMoves_.extract(to.lexically_normal())) return failure(failing.mapped());
    std::error_code error;
    fs::rename(real(from), real(to), error);
    return fromError(error);
}

platform::FileManager::Result FileManager::trashItem(const fs::path& path) {
    if (!fileExists(path)) return failure("The file “" + path.filename().string() + "” doesn’t exist.");
    std::error_code error;
    fs::create_directories(trashFolder(), error);
    if (error) return fromError(error);
    // Like Finder: a second item of the same name gets a number.
    auto target = trashFolder() / path.filename();
    for (int n = 2; fs::exists(fs::symlink_status(target, error)); ++n)
        target = trashFolder() / (path.stem().string() + " " + std::to_string(n) + path.extension().string());
    fs::rename(real(path), target, error);
    return fromError(error);
}

platform::FileManager::Result FileManager::exchangeItems(const fs::path& a, const fs::path& b) {
    if (!fileExists(a)) return failure("The file “" + a.filename().string() + "” doesn’t exist.");
    if (!fileExists(b)) return failure("The file “" + b.filename().string() + "” doesn’t exist.");
    if (!isWritableFile(a.parent_path()) || !isWritableFile(b.parent_path()))
        return failure("You don’t have permission to replace “" + b.filename().string() + "”.");
    // The kernel's exchange: both names change at once.
    if (::renameat2(AT_FDCWD, real(a).c_str(), AT_FDCWD, real(b).c_str(), RENAME_EXCHANGE) != 0)
        return fromError(std::error_code(errno, std::generic_category()));
    return {};
}

}  // namespace sim
