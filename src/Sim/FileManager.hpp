#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "Platform/FileManager.hpp"

namespace sim {

// The simulated Mac's files: its paths ("/Applications/Zorvel.app") are real files under the home folder
// the world is given, and the Trash is the home's ".Trash" folder.
class FileManager final : public platform::FileManager {
public:
    explicit FileManager(std::filesystem::path root) : root_(std::move(root)) {}

    // The real location of a path of the simulated Mac.
    std::filesystem::path real(const std::filesystem::path& path) const;
    std::filesystem::path trashFolder() const { return root_ / ".Trash"; }
    // A folder the person's account may not write to (an Applications folder of a standard account).
    void makeReadOnly(const std::filesystem::path& path) { readOnly_.insert(path.lexically_normal()); }
    // The next move onto `path` fails with `description` (a disk that filled up half-way), later ones work.
    void failNextMoveTo(const std::filesystem::path& path, std::string description) {
        failingMoves_.insert_or_assign(path.lexically_normal(), std::move(description));
    }

    bool fileExists(const std::filesystem::path& path) const override;
    bool isWritableFile(const std::filesystem::path& path) const override;
    Result removeItem(const std::filesystem::path& path) override;
    Result copyItem(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Result moveItem(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Result trashItem(const std::filesystem::path& path) override;
    Result exchangeItems(const std::filesystem::path& a, const std::filesystem::path& b) override;
    std::filesystem::path fileSystemPath(const std::filesystem::path& path) const override { return real(path); }

private:
    std::filesystem::path root_;
    std::set<std::filesystem::path> readOnly_;
    std::map<std::filesystem::path, std::string> failingMoves_;
};

}  // namespace sim
