#include "ZorvelUI/Triggers/RuleScene.hpp"

#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Rules/FocusGate.hpp"
#include "ZorvelUI/Rules/LocationGate.hpp"
#include "ZorvelUI/Rules/Notifier.hpp"

namespace zorvel {

RulePermissions RulePermissions::read(const Notifier& notifier, const LocationGate& location,
                                      const FocusGate& focus) {
    return {.notificationsAllowed = notifier.isAllowed(),
            .notificationsRefused = notifier.isRefused(),
            .bannersOff = notifier.bannersOff(),
            .timeSensitiveOn = notifier.timeSensitiveOn(),
            .lastTestAt = notifier.lastTestAt(),
            .location = location.status(),
            .focus = focus.status()};
}

RuleScene RuleScene::of(const AppModel& model, RulePermissions permissions, ApplicationNamer applicationName,
                        LocalCalendar calendar) {
    return {.items = model.items(),
            .profiles = model.profiles(),
            .context = model.automationContext(),
            .active = model.activeTriggerRuleIDs(),
            .suspended = model.suspendedTriggerRuleIDs(),
            .firedAt = model.triggerFiredAt(),
            .permissions = std::move(permissions),
            .applicationName = std::move(applicationName),
            .calendar = std::move(calendar)};
}

}  // namespace zorvel
