#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

#include "Platform/MainBundle.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/Uuid.hpp"
#include "ZorvelCore/Rules/TriggerContext.hpp"
#include "ZorvelCore/Rules/TriggerRule.hpp"
#include "ZorvelCore/Rules/TriggerStep.hpp"
#include "ZorvelCore/ZorvelPaths.hpp"

namespace zorvel {

class FocusGate;
class LocationGate;
class Notifier;

// The rule engine's diagnostic trail, "triggers-log.jsonl" in the data folder: one compact JSON record a
// line, newest last, the newest 400 kept. Rules appear only by an id prefix and the case names of their
// condition and action, the machine only by flags: no rule names, network names or messages. Every failure
// is silent. Keeps nothing in memory; main thread only.
class TriggerLog {
public:
    static constexpr const char* fileName = "triggers-log.jsonl";
    static constexpr std::size_t keptRecords = 400;

    // A program that does not run from an application bundle keeps no log.
    TriggerLog(rt::MainLoop& loop, ZorvelPaths paths, const platform::MainBundle& bundle);

    // Writes a "rules" record when the step started, stopped, fired or paused any rule. `before` holds the
    // rules that held before this step.
    void note(const TriggerStep& step, const std::vector<TriggerRule>& rules, const TriggerContext& context,
              const std::set<rt::Uuid>& before, const LocationGate& location, const FocusGate& focus,
              const Notifier& notifier) const;

    // Stamps the record (an object with "kind") with "at" and appends it.
    void append(rt::json::Value record) const;

    static std::string_view kind(const TriggerCondition& condition) { return condition.caseName(); }
    static std::string_view kind(const TriggerAction& action) { return action.caseName(); }

    std::filesystem::path file() const { return paths_.file(fileName); }

private:
    rt::MainLoop& loop_;
    ZorvelPaths paths_;
    bool enabled_;
};

}  // namespace zorvel
