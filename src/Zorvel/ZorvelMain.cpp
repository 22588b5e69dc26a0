#include "Zorvel/ZorvelMain.hpp"

#include <set>

#include "ZorvelCore/JSONStore.hpp"
#include "ZorvelCore/Settings.hpp"
#include "Zorvel/AsciiCase.hpp"

namespace zorvel {

std::vector<std::string> ZorvelMain::urlArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> urls;
    for (const auto& argument : arguments) {
        auto lower = asciiLowercased(argument);
        if (lower.starts_with("zorvel://") || lower.starts_with("zorvel-dev://")) urls.push_back(argument);
    }
    return urls;
}

std::optional<int> ZorvelMain::handOverToRunningCopy(const Services& services) {
    std::set<std::string> identifiers = {services.mainBundle->bundleIdentifier().value_or("com.tamblewick.zorvel"),
                                         "com.tamblewick.zorvel", "com.tamblewick.zorvel.dev"};
    identifiers.insert(legacyIdentifiers.begin(), legacyIdentifiers.end());
    auto self = services.processInfo->processIdentifier();
    std::vector<platform::RunningApplication> others;
    for (const auto& identifier : identifiers)
        for (auto& app : services.runningApplications->runningApplications(identifier))
            if (app.processIdentifier != self) others.push_back(std::move(app));
    if (others.empty() || services.updateTest) return std::nullopt;
    auto pid = others.front().processIdentifier;
    // The running copy opens what this command line asked for, as it would a URL opened on the Mac.
    if (auto urls = urlArguments(services.processInfo->arguments()); !urls.empty())
        services.runningApplications->openUrls(pid, urls);
    services.runningApplications->activate(pid);
    return 0;
}

void ZorvelMain::carryOverIdentity(const Services& services, LegacyIdentity& legacy, const IdentityLog& log) {
    if (services.updateTest) return;
    legacy.adopt(legacyIdentifiers, [log](const std::string& kind, std::map<std::string, std::string> fields) {
        log.record(kind, std::move(fields));
    });
}

void ZorvelMain::enterDockOrMenuBar(const Services& services, DockPresence& presence,
                                    const StoreEnvironment& storeEnvironment) {
    if (services.updateTest) return;
    presence.setHasMenuTarget(true);
    auto settings = JSONStore<Settings>::peek(storeEnvironment, "settings.json", Settings());
    presence.apply(settings.showInDockAndSwitcher);
}

}  // namespace zorvel
