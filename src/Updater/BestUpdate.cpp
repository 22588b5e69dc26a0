#include "Updater/BestUpdate.hpp"

#include "Updater/Version.hpp"

namespace updater {

std::optional<FeedItem> bestUpdateIn(const Feed& feed, std::string_view currentVersion,
                                     const platform::OperatingSystemVersion& runningSystem) {
    const FeedItem* best = nullptr;
    for (const auto& item : feed.items) {
        if (!item.passesMinimumSystemVersion(runningSystem) || !item.passesMaximumSystemVersion(runningSystem))
            continue;
        if (compareVersions(currentVersion, item.version) >= 0) continue;
        if (!best || compareVersions(best->version, item.version) < 0) best = &item;
    }
    if (!best) return std::nullopt;
    return *best;
}

}  // namespace updater
