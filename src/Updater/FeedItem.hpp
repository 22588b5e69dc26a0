#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/ProcessInfo.hpp"
#include "Runtime/Date.hpp"

namespace updater {

// The download of one feed item.
struct Enclosure {
    std::string url;
    // Announced size in bytes; none when the feed gives none.
    std::optional<std::uint64_t> length;
    std::string type;
    // The Ed25519 signature of the archive, base64.
    std::optional<std::string> signature;

    friend bool operator==(const Enclosure&, const Enclosure&) = default;
};

// One version offered by the feed.
struct FeedItem {
    std::string title;
    // The build version that orders items; empty when the item names none.
    std::string version;
    // The version as people read it; none when the item gives only the build version.
    std::optional<std::string> shortVersion;
    std::optional<std::string> minimumSystemVersion;
    std::optional<std::string> maximumSystemVersion;
    bool critical = false;
    // Nothing to install: the item only points at a web page.
    bool informational = false;
    std::optional<std::string> releaseNotesURL;
    std::optional<std::string> fullReleaseNotesURL;
    // The version's web page.
    std::optional<std::string> infoURL;
    // Release notes inline, as HTML.
    std::optional<std::string> itemDescription;
    std::optional<rt::Date> date;
    std::optional<Enclosure> enclosure;

    const std::string& displayVersion() const { return shortVersion ? *shortVersion : version; }
    // The running system is at least the minimum (or the item names none).
    bool passesMinimumSystemVersion(const platform::OperatingSystemVersion& running) const;
    // The running system is at most the maximum (or the item names none).
    bool passesMaximumSystemVersion(const platform::OperatingSystemVersion& running) const;

    friend bool operator==(const FeedItem&, const FeedItem&) = default;
};

struct Feed {
    std::string title;
    // In the feed's order.
    std::vector<FeedItem> items;

    friend bool operator==(const Feed&, const Feed&) = default;
};

}  // namespace updater
