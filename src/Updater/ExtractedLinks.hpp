#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace updater {

// The symbolic links an archive has put down so far, and where a path leads once they are followed, as the
// file system will follow them: judging a link's target as text misses a way that runs through another link.
// Paths are relative to the folder the archive unpacks into.
class ExtractedLinks {
public:
    // A link at `link` (a clean path that runs through no link) pointing at `target`.
    void add(const std::filesystem::path& link, const std::filesystem::path& target);

    // The place `path` leads to with every link on the way followed (the last part too when `followLast`);
    // none when the way climbs above the folder, meets an absolute path or loops. A link's own path, followed
    // last, gives where it leads.
    std::optional<std::filesystem::path> resolve(const std::filesystem::path& path, bool followLast) const;

    // The first link, by path, that leads outside the top-level folder `top` now: a link added later can
    // change where an earlier one leads.
    std::optional<std::filesystem::path> firstLeaving(const std::filesystem::path& top) const;

    // Removes every one of the links that was put down under `root`.
    void removeFrom(const std::filesystem::path& root) const;

private:
    std::map<std::string, std::filesystem::path> links_;
};

// Whether a resolved place lies in the top-level folder `top` (or is that folder).
bool liesIn(const std::optional<std::filesystem::path>& place, const std::filesystem::path& top);

}  // namespace updater
