#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ZorvelUI/Triggers/RuleScene.hpp"

namespace testsupport {

// The state a rule's words and status read, owned by the test; scene() lends it out.
struct SceneParts {
    std::vector<zorvel::MenuBarItem> items;
    zorvel::ProfileSet profiles;
    zorvel::TriggerContext context;
    std::set<rt::Uuid> active;
    std::set<rt::Uuid> suspended;
    std::map<rt::Uuid, rt::Date> firedAt;
    zorvel::RulePermissions permissions;
    // Installed applications: bundle identifier to display name.
    std::map<std::string, std::string> installed;

    zorvel::RuleScene scene() const {
        return {items, profiles, context, active, suspended, firedAt, permissions,
                [this](const std::string& bundleID) {
                    auto found = installed.find(bundleID);
                    return found != installed.end() ? found->second : bundleID;
                },
                zorvel::LocalCalendar{"en_US", "UTC"}};
    }
};

inline zorvel::MenuBarItem item(std::string bundleID, std::string appName, std::optional<std::string> title = {},
                                std::int64_t ordinal = 0) {
    zorvel::MenuBarItem item;
    item.id.bundleID = std::move(bundleID);
    item.id.title = std::move(title);
    item.id.ordinal = ordinal;
    item.appName = std::move(appName);
    return item;
}

inline zorvel::TriggerRule rule(zorvel::TriggerCondition condition, zorvel::TriggerAction action,
                                std::string name = "Rule", bool enabled = true) {
    return {rt::Uuid::random(), std::move(name), enabled, std::move(condition), std::move(action)};
}

}  // namespace testsupport
