#pragma once

#include <string>
#include <vector>

#include "Runtime/Json.hpp"
#include "Support/JsonLines.hpp"
#include "ZorvelUI/Rules/TriggerLog.hpp"

namespace zorvel::testing {

// The records of the rule log, oldest first; empty when there is no file.
inline std::vector<rt::json::Value> ruleLogRecords(const TriggerLog& log) {
    return testsupport::jsonLines(log.file());
}

inline std::vector<std::string> notificationOutcomes(const TriggerLog& log) {
    std::vector<std::string> outcomes;
    for (const auto& record : ruleLogRecords(log))
        if (record["kind"] == "notification") outcomes.push_back(record["outcome"]);
    return outcomes;
}

}  // namespace zorvel::testing
