#pragma once

#include <optional>
#include <string_view>

#include "Updater/FeedItem.hpp"

namespace updater {

// The standard choice of the update to offer: among the items, in feed order, that fit the running system
// (minimum and maximum) and are newer than the current version, the newest; of equal versions the earlier.
std::optional<FeedItem> bestUpdateIn(const Feed& feed, std::string_view currentVersion,
                                     const platform::OperatingSystemVersion& runningSystem);

}  // namespace updater
