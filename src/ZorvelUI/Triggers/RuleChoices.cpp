#include "ZorvelUI/Triggers/RuleChoices.hpp"

#include <algorithm>
#include <set>

#include "MenuBarEngine/MenuBarItemID.hpp"
#include "ZorvelCore/UnicodeText.hpp"
#include "ZorvelUI/Triggers/ApplicationNames.hpp"
#include "ZorvelUI/Triggers/RuleWords.hpp"

namespace zorvel::RuleChoices {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool isOffered(const MenuBarItem& item) {
    const auto& bundleID = item.id.bundleID;
    if (MenuBarItemID::isSystemPinned(bundleID) || startsWith(bundleID, "com.apple.controlcenter") ||
        bundleID == "com.apple.systemuiserver" || bundleID == "com.apple.Spotlight" || bundleID == "com.apple.Siri" ||
        startsWith(bundleID, "com.surteesstudios.Bartender"))
        return false;
    const auto label = unicode::lowercased(RuleWords::itemLabel(item));
    return label != "clock" && label != "wi-fi" && label != "wifi" && label.find("battery") == std::string::npos;
}

platform::ImageRef iconOf(const platform::Workspace& workspace, const platform::WorkspaceIcons* icons,
                          const std::string& bundleID, const platform::RunningApplication* running) {
    if (running)
        if (auto icon = workspace.iconOfApplication(running->processIdentifier)) return icon;
    if (!icons) return nullptr;
    auto url = workspace.urlForApplication(bundleID);
    return url ? icons->iconForFile(*url) : nullptr;
}

}  // namespace

std::vector<std::string> networks(std::vector<std::string> known, const std::optional<std::string>& current) {
    if (!current) return known;
    std::erase(known, *current);
    known.insert(known.begin(), *current);
    return known;
}

std::vector<NetworkOption> networkOptions(std::vector<std::string> choices, const std::string& ssid,
                                          const std::optional<std::string>& current) {
    if (!ssid.empty() && std::ranges::find(choices, ssid) == choices.end()) choices.push_back(ssid);
    std::vector<NetworkOption> options;
    for (auto& name : choices) {
        auto label = current && name == *current ? unicode::isolated(name) + " (connected)" : name;
        options.push_back({std::move(name), std::move(label)});
    }
    return options;
}

std::vector<AppChoice> apps(const platform::Workspace& workspace, const platform::WorkspaceIcons* icons,
                            const std::string& bundleID, const LocalizedOrder& order) {
    std::vector<AppChoice> choices;
    std::set<std::string> taken;
    for (const auto& app : workspace.runningApplications()) {
        if (app.activationPolicy != platform::ActivationPolicy::regular || !app.bundleIdentifier) continue;
        if (!taken.insert(*app.bundleIdentifier).second) continue;
        choices.push_back({*app.bundleIdentifier, app.localizedName.value_or(*app.bundleIdentifier),
                           iconOf(workspace, icons, *app.bundleIdentifier, &app)});
    }
    if (!bundleID.empty() && !taken.contains(bundleID))
        choices.push_back({bundleID, ApplicationNames::nameOf(workspace, bundleID),
                           iconOf(workspace, icons, bundleID, nullptr)});
    std::ranges::stable_sort(choices, [&](const AppChoice& a, const AppChoice& b) { return order.less(a.name, b.name); });
    return choices;
}

platform::ImageRef appIcon(const platform::Workspace& workspace, const platform::WorkspaceIcons* icons,
                           const std::string& bundleID) {
    const auto running = workspace.runningApplications();
    auto found = std::ranges::find(running, std::optional(bundleID), &platform::RunningApplication::bundleIdentifier);
    return iconOf(workspace, icons, bundleID, found != running.end() ? &*found : nullptr);
}

std::vector<MenuBarItem> items(const std::vector<MenuBarItem>& items, const LocalizedOrder& order) {
    std::vector<MenuBarItem> offered;
    std::ranges::copy_if(items, std::back_inserter(offered), isOffered);
    std::ranges::stable_sort(offered, [&](const MenuBarItem& a, const MenuBarItem& b) {
        return order.less(RuleWords::itemLabel(a), RuleWords::itemLabel(b));
    });
    return offered;
}

}  // namespace zorvel::RuleChoices
