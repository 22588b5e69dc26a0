#include "Updater/FeedItem.hpp"

#include "Updater/Version.hpp"

namespace updater {

bool FeedItem::passesMinimumSystemVersion(const platform::OperatingSystemVersion& running) const {
    return !minimumSystemVersion || compareVersions(systemVersionString(running), *minimumSystemVersion) >= 0;
}

bool FeedItem::passesMaximumSystemVersion(const platform::OperatingSystemVersion& running) const {
    return !maximumSystemVersion || compareVersions(systemVersionString(running), *maximumSystemVersion) <= 0;
}

}  // namespace updater
