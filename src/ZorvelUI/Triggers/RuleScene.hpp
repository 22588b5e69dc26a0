#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "Platform/FocusStatusCenter.hpp"
#include "Platform/LocationManager.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/Uuid.hpp"
#include "ZorvelCore/LocalCalendar.hpp"
#include "ZorvelCore/Profiles.hpp"
#include "ZorvelCore/Rules/TriggerContext.hpp"
#include "ZorvelCore/Rules/TriggerSet.hpp"

namespace zorvel {

class AppModel;
class Notifier;
class LocationGate;
class FocusGate;

// The three permissions the rules lean on, as the notifier and the two gates last reported them.
struct RulePermissions {
    bool notificationsAllowed = false;
    bool notificationsRefused = false;
    bool bannersOff = false;
    bool timeSensitiveOn = false;
    std::optional<rt::Date> lastTestAt = std::nullopt;
    platform::LocationAuthorizationStatus location = platform::LocationAuthorizationStatus::notDetermined;
    platform::FocusAuthorizationStatus focus = platform::FocusAuthorizationStatus::notDetermined;

    bool locationGranted() const { return location == platform::LocationAuthorizationStatus::authorizedAlways; }
    // Asking again cannot help: only System Settings can change it.
    bool locationRefused() const {
        return location == platform::LocationAuthorizationStatus::denied ||
               location == platform::LocationAuthorizationStatus::restricted;
    }
    bool focusGranted() const { return focus == platform::FocusAuthorizationStatus::authorized; }
    bool focusRefused() const {
        return focus == platform::FocusAuthorizationStatus::denied ||
               focus == platform::FocusAuthorizationStatus::restricted;
    }

    static RulePermissions read(const Notifier& notifier, const LocationGate& location, const FocusGate& focus);

    friend bool operator==(const RulePermissions&, const RulePermissions&) = default;
};

// Names an application by its bundle identifier: the installed bundle's display name, else the identifier.
using ApplicationNamer = std::function<std::string(const std::string& bundleID)>;

// Everything the rule words and statuses read, borrowed from the app model for one computation.
struct RuleScene {
    const std::vector<MenuBarItem>& items;
    const ProfileSet& profiles;
    const TriggerContext& context;
    const std::set<rt::Uuid>& active;
    const std::set<rt::Uuid>& suspended;
    const std::map<rt::Uuid, rt::Date>& firedAt;
    RulePermissions permissions;
    ApplicationNamer applicationName;
    LocalCalendar calendar;

    static RuleScene of(const AppModel& model, RulePermissions permissions, ApplicationNamer applicationName,
                        LocalCalendar calendar);
};

}  // namespace zorvel
