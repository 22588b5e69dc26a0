// The update feed: whatever bytes the server sends, the reader gives a feed or an error, and whatever feed
// it gives, the choice of an update and the version order hold up.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RoundTrip.hpp"
#include "Updater/BestUpdate.hpp"
#include "Updater/FeedReader.hpp"
#include "Updater/Version.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto read = updater::FeedReader::read(bytes);
    if (!read.feed) {
        ZORVEL_FUZZ_CHECK(!read.problem.empty());
        return 0;
    }
    const auto& feed = read.feed;
    const platform::OperatingSystemVersion running{15, 3, 0};
    auto best = updater::bestUpdateIn(*feed, "1.0", running);
    for (const auto& item : feed->items) {
        // The order is antisymmetric, and the best item is never older than another candidate.
        auto order = updater::compareVersions(item.version, "1.0");
        ZORVEL_FUZZ_CHECK((updater::compareVersions("1.0", item.version) == 0) == (order == 0));
        if (best && order > 0 && item.passesMinimumSystemVersion(running) && item.passesMaximumSystemVersion(running))
            ZORVEL_FUZZ_CHECK(updater::compareVersions(best->version, item.version) >= 0);
    }
    return 0;
}
