#include "Updater/ExtractedLinks.hpp"

#include <deque>
#include <vector>

namespace updater {

namespace {

namespace fs = std::filesystem;

// As many links as one way may follow, as the system allows: more is a loop.
constexpr int mostLinksFollowed = 40;

std::string joined(const std::vector<std::string>& parts) {
    std::string path;
    for (const auto& part : parts) {
        if (!path.empty()) path += '/';
        path += part;
    }
    return path;
}

}  // namespace

void ExtractedLinks::add(const fs::path& link, const fs::path& target) { links_[link.generic_string()] = target; }

std::optional<fs::path> ExtractedLinks::resolve(const fs::path& path, bool followLast) const {
    if (path.has_root_directory() || path.has_root_name()) return std::nullopt;
    std::vector<std::string> place;
    std::deque<std::string> ahead;
    for (const auto& part : path) ahead.push_back(part.string());
    int followed = 0;
    while (!ahead.empty()) {
        auto part = std::move(ahead.front());
        ahead.pop_front();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (place.empty()) return std::nullopt;
            place.pop_back();
            continue;
        }
        place.push_back(std::move(part));
        if (ahead.empty() && !followLast) break;
        auto link = links_.find(joined(place));
        if (link == links_.end()) continue;
        const auto& target = link->second;
        if (++followed > mostLinksFollowed || target.has_root_directory() || target.has_root_name())
            return std::nullopt;
        place.pop_back();
        std::vector<std::string> parts;
        for (const auto& targetPart : target) parts.push_back(targetPart.string());
        ahead.insert(ahead.begin(), parts.begin(), parts.end());
    }
    fs::path resolved;
    for (const auto& part : place) resolved /= part;
    return resolved;
}

std::optional<fs::path> ExtractedLinks::firstLeaving(const fs::path& top) const {
    for (const auto& entry : links_)
        if (!liesIn(resolve(entry.first, true), top)) return fs::path(entry.first);
    return std::nullopt;
}

void ExtractedLinks::removeFrom(const fs::path& root) const {
    for (const auto& entry : links_) {
        std::error_code ignored;
        const auto link = root / entry.first;
        if (fs::is_symlink(fs::symlink_status(link, ignored))) fs::remove(link, ignored);
    }
}

bool liesIn(const std::optional<fs::path>& place, const fs::path& top) {
    return place && !place->empty() && *place->begin() == top;
}

}  // namespace updater
