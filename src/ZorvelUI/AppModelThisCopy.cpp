#include "ZorvelUI/AccessibilityPane.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

namespace {

platform::OperatingSystemVersion systemVersion(const std::shared_ptr<platform::ProcessInfo>& process) {
    return process ? process->operatingSystemVersion() : platform::OperatingSystemVersion{};
}

}  // namespace

std::string AppModel::version() const {
    return environment_.mainBundle->infoValue("CFBundleShortVersionString").value_or("0");
}

std::string AppModel::build() const { return environment_.mainBundle->infoValue("CFBundleVersion").value_or("0"); }

std::string AppModel::accessibilityPaneName() const {
    return AccessibilityPane::name(systemVersion(environment_.processInfo));
}

std::string AppModel::accessibilityPanePath() const {
    return AccessibilityPane::path(systemVersion(environment_.processInfo));
}

}  // namespace zorvel
