#include "Zorvel/UpdatesWithoutUpdater.hpp"

namespace zorvel {

UpdatesWithoutUpdater::UpdatesWithoutUpdater(const std::map<std::string, std::string>& environment,
                                             std::optional<std::string> bundleIdentifier) {
    if (auto feed = environment.find("ZORVEL_UPDATE_TEST_FEED"); feed != environment.end()) testFeed_ = feed->second;
    updateTest_ = testFeed_.has_value() || bundleIdentifier == "com.tamblewick.zorvel.updatetest";
}

}  // namespace zorvel
