#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "UpdateServer/ArchiveBuilder.hpp"
#include "Updater/Signature.hpp"

namespace updatefixtures {

// One version to offer. Empty optionals take what the publisher makes (a signed archive of a simulated app
// with this version); set them to publish something wrong on purpose.
struct Release {
    std::string version{};
    std::optional<std::string> shortVersion{};
    std::string bundleIdentifier = "com.tamblewick.zorvel";
    // More information entries of the offered app (its own feed and key, so that it can update again).
    std::map<std::string, std::string> extraInfo{};
    std::optional<std::string> minimumSystemVersion{};
    std::optional<std::string> maximumSystemVersion{};
    bool critical = false;
    bool informational = false;
    // Release notes published beside the feed ("notes-VERSION.html") and linked from the item.
    std::optional<std::string> notesHTML{};
    // Inline notes (the item's description).
    std::optional<std::string> descriptionHTML{};
    std::optional<std::string> infoURL{};
    // Changes the archive before it is signed; or, with `afterSigning`, after.
    std::function<void(ArchiveBuilder&)> archive{};
    std::function<void(const std::filesystem::path&)> afterSigning{};
    std::optional<std::string> enclosureURL{};
    std::optional<std::uint64_t> enclosureLength{};
    // The enclosure names no length.
    bool omitLength = false;
    bool omitSignature = false;
    ArchiveBuilder::Format format = ArchiveBuilder::Format::tarGzip;
};

struct Published {
    std::string url;
    std::filesystem::path archive;
    std::uint64_t length = 0;
    std::string signature;
};

// Writes a feed with its archives and notes into a folder that a server (or a scripted transport) serves
// at `baseURL`.
class FeedPublisher {
public:
    FeedPublisher(std::filesystem::path folder, std::string baseURL, updater::SigningKey key);

    const updater::SigningKey& key() const { return key_; }
    std::string feedURL() const { return baseURL_ + "/appcast.xml"; }

    // Adds the item and writes the feed again.
    Published add(const Release& release);
    // A feed of exactly this text.
    void writeFeedText(const std::string& xml);

private:
    void writeFeed();

    std::filesystem::path folder_;
    std::string baseURL_;
    updater::SigningKey key_;
    std::vector<std::string> items_;
};

}  // namespace updatefixtures
