#include "ZorvelUI/Rules/TriggerLog.hpp"

#include <algorithm>
#include <cassert>

#include "Runtime/Files.hpp"
#include "ZorvelCore/AppEvents.hpp"
#include "Platform/ApplicationBundlePath.hpp"
#include "ZorvelUI/Rules/FocusGate.hpp"
#include "ZorvelUI/Rules/LocationGate.hpp"
#include "ZorvelUI/Rules/Notifier.hpp"

namespace zorvel {

namespace {

rt::json::Value describe(const rt::Uuid& id, const std::vector<TriggerRule>& rules) {
    rt::json::Value reference = {{"rule", id.string().substr(0, 8)}};
    auto rule = std::ranges::find(rules, id, &TriggerRule::id);
    if (rule != rules.end()) {
        reference["when"] = TriggerLog::kind(rule->condition);
        reference["do"] = TriggerLog::kind(rule->action);
    }
    return reference;
}

template <typename Ids>
rt::json::Value references(const Ids& ids, const std::vector<TriggerRule>& rules) {
    rt::json::Value list = rt::json::Value::array();
    for (const auto& id : ids) list.push_back(describe(id, rules));
    return list;
}

std::vector<rt::Uuid> difference(const std::set<rt::Uuid>& a, const std::set<rt::Uuid>& b) {
    std::vector<rt::Uuid> out;
    std::ranges::set_difference(a, b, std::back_inserter(out));
    return out;
}

rt::json::Value contextRecord(const TriggerContext& context, const LocationGate& location,
                              const FocusGate& focus, const Notifier& notifier) {
    std::string wifi = context.currentSSID ? "readable" : (location.isAuthorized() ? "none" : "unreadable");
    std::string focusState = focus.status() == platform::FocusAuthorizationStatus::authorized
                                 ? (context.focusActive ? "on" : "off")
                                 : "unreadable";
    return rt::json::Value{
        {"battery", context.batteryPercent.value_or(-1)},
        {"pluggedIn", context.isPluggedIn},
        {"onBattery", context.isOnBattery},
        {"wifi", wifi},
        {"notifications", notifier.isAllowed()},
        {"focus", focusState},
    };
}

}  // namespace

TriggerLog::TriggerLog(rt::MainLoop& loop, ZorvelPaths paths, const platform::MainBundle& bundle)
    : loop_(loop), paths_(std::move(paths)), enabled_(platform::isApplicationBundle(bundle.bundlePath())) {}

void TriggerLog::note(const TriggerStep& step, const std::vector<TriggerRule>& rules,
                      const TriggerContext& context, const std::set<rt::Uuid>& before,
                      const LocationGate& location, const FocusGate& focus, const Notifier& notifier) const {
    std::vector<rt::Uuid> started = difference(step.holding, before);
    std::vector<rt::Uuid> stopped = difference(before, step.holding);
    if (started.empty() && stopped.empty() && step.fired.empty() && step.newlySuspended.empty()) return;
    append(rt::json::Value{
        {"kind", "rules"},
        {"started", references(started, rules)},
        {"stopped", references(stopped, rules)},
        {"fired", references(step.fired, rules)},
        {"paused", references(step.newlySuspended, rules)},
        {"context", contextRecord(context, location, focus, notifier)},
    });
}

void TriggerLog::append(rt::json::Value record) const {
    assert(loop_.isMainThread());
    if (!enabled_) return;
    // The same line form as the event log's.
    const std::string kind = record.value("kind", "");
    std::string line;
    try {
        line = AppEvents::line(kind, std::move(record), loop_.wallNow());
    } catch (const rt::json::EncodingError&) {
        return;
    }
    try {
        rt::files::appendLineKeepingNewest(file(), line, keptRecords);
    } catch (const std::filesystem::filesystem_error&) {
    }
}

}  // namespace zorvel
