#include "Zorvel/LegacyIdentity.hpp"

#include <set>

#include "Runtime/Utf8.hpp"
#include "Zorvel/AsciiCase.hpp"

namespace zorvel {

namespace {

std::string trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string LegacyIdentity::currentIdentity() const {
    return services_.mainBundle->bundleIdentifier().value_or("com.tamblewick.zorvel");
}

bool LegacyIdentity::flag(const char* name) const {
    auto value = services_.preferences->value(currentIdentity(), name);
    const bool* set = value ? value->as<bool>() : nullptr;
    return set && *set;
}

void LegacyIdentity::adopt(const std::vector<std::string>& identifiers, Record record) {
    if (!flag(carriedOverFlag)) {
        for (const auto& identifier : identifiers) carryOverDefaults(identifier);
        services_.preferences->setValue(currentIdentity(), carriedOverFlag, true);
    }
    if (flag(clearedFlag)) return;
    // Set before the work starts: it runs at most once per installation, whatever its outcome.
    services_.preferences->setValue(currentIdentity(), clearedFlag, true);
    services_.background([worker = LegacyIdentity(services_), identifiers, record]() mutable {
        for (const auto& identifier : identifiers) worker.clearPermissions(identifier, record);
    });
    quitSystemSettings(record);
}

void LegacyIdentity::carryOverDefaults(const std::string& identifier) {
    auto keys = services_.preferences->keys(identifier);
    if (!keys) return;
    auto current = currentIdentity();
    auto held = services_.preferences->keys(current).value_or(std::vector<std::string>{});
    const std::set<std::string> kept(held.begin(), held.end());
    // Copied natively: data, dates and the kind of every number survive as they are stored.
    for (const auto& key : *keys)
        if (!kept.contains(key)) services_.preferences->copyValue(key, identifier, current);
}

void LegacyIdentity::clearPermissions(const std::string& identifier, const Record& record) {
    auto own = services_.mainBundle->bundleIdentifier();
    if (own && asciiLowercased(*own) == asciiLowercased(identifier)) return;
    auto outcome = services_.processes->run("/usr/bin/tccutil", {"reset", "All", identifier});
    if (!outcome) {
        record("legacy-permissions", {{"identifier", identifier}, {"outcome", "failed"}, {"error", outcome.error()}});
        return;
    }
    auto output = rt::isValidUtf8(outcome->output) ? trimmed(outcome->output) : "";
    std::string result = outcome->exitStatus == 0 ? "cleared"
                         : output.find("-10814") != std::string::npos
                             ? "old copy not found; its rows stay for the person to remove"
                             : "failed";
    record("legacy-permissions",
           {{"identifier", identifier}, {"outcome", result}, {"status", std::to_string(outcome->exitStatus)}});
}

void LegacyIdentity::quitSystemSettings(const Record& record) {
    auto running = services_.runningApplications->runningApplications("com.apple.systempreferences");
    if (running.empty()) return;
    for (const auto& app : running) services_.runningApplications->terminate(app.processIdentifier);
    record("legacy-system-settings", {{"outcome", "quit, so it reads the new identifier when it opens"}});
}

}  // namespace zorvel
