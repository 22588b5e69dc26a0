#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Updater/FeedItem.hpp"

namespace updater {

// Reads an update feed: RSS 2.0 with the items' update fields in the framework's own namespace. The reader
// is strict: a document type declaration (and so any entity of its own) is refused, as is anything that is
// not well-formed XML, a document larger than `maximumBytes`, or a field that does not hold what it must.
// The problem is one sentence on what was wrong.
class FeedReader {
public:
    static constexpr const char* updatesNamespace = "https://zorvel.tamblewick.com/xml/updates";
    static constexpr std::size_t maximumBytes = 1024 * 1024;

    struct Reading {
        // None when the document is refused.
        std::optional<Feed> feed;
        std::string problem;
    };
    static Reading read(std::string_view xml);
};

}  // namespace updater
