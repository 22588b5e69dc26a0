#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "UpdateServer/FeedPublisher.hpp"

namespace updatefixtures {

// Prepares a simulated Mac's home as its owner would, for updates from a feed of ours: the certificate joins
// the Mac's trusted roots (once), and its "/Applications/Zorvel.app" names the feed and carries the signing
// key's public half. Returns the installed copy's information entries as they now stand.
std::map<std::string, std::string> prepareSimulatedMac(const std::filesystem::path& home,
                                                       const std::string& certificatePem,
                                                       const FeedPublisher& publisher);

// The entries an offered copy carries so that it can be updated again from the same feed.
std::map<std::string, std::string> feedEntries(const FeedPublisher& publisher);

}  // namespace updatefixtures
