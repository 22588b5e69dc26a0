#include "ZorvelCore/Rules/TriggerContext.hpp"

#include <algorithm>

#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel {

namespace {

bool equalText(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return unicode::canonicallyEqual(*a, *b);
}

std::set<std::string> canonicalSet(const std::set<std::string>& texts) {
    std::set<std::string> out;
    for (const auto& text : texts) out.insert(unicode::decomposed(text));
    return out;
}

}  // namespace

TriggerContext TriggerContext::make(std::optional<std::int64_t> batteryPercent, bool isCharging,
                                    bool isOnBattery, std::optional<bool> isPluggedIn,
                                    std::optional<std::string> currentSSID,
                                    std::set<std::string> runningBundleIDs,
                                    std::optional<std::string> frontmostBundleID, bool focusActive) {
    return TriggerContext{
        .batteryPercent = batteryPercent,
        .isCharging = isCharging,
        .isOnBattery = isOnBattery,
        .isPluggedIn = isPluggedIn.value_or(isCharging || !isOnBattery),
        .currentSSID = std::move(currentSSID),
        .runningBundleIDs = std::move(runningBundleIDs),
        .frontmostBundleID = std::move(frontmostBundleID),
        .focusActive = focusActive,
    };
}

bool TriggerContext::isRunning(std::string_view bundleID) const {
    if (runningBundleIDs.contains(std::string(bundleID))) return true;
    const std::string wanted = unicode::decomposed(bundleID);
    return std::ranges::any_of(runningBundleIDs,
                               [&](const std::string& id) { return unicode::decomposed(id) == wanted; });
}

bool operator==(const TriggerContext& a, const TriggerContext& b) {
    return a.batteryPercent == b.batteryPercent && a.isCharging == b.isCharging &&
           a.isOnBattery == b.isOnBattery && a.isPluggedIn == b.isPluggedIn &&
           a.focusActive == b.focusActive && equalText(a.currentSSID, b.currentSSID) &&
           equalText(a.frontmostBundleID, b.frontmostBundleID) &&
           (a.runningBundleIDs == b.runningBundleIDs ||
            canonicalSet(a.runningBundleIDs) == canonicalSet(b.runningBundleIDs));
}

}  // namespace zorvel
