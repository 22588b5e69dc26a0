#pragma once

#include <string>
#include <vector>

#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"
#include "ZorvelUI/Rules/TriggerLog.hpp"

namespace zorvel::testing {

// The records of the rule log, oldest first; empty when there is no file.
inline std::vector<rt::json::Value> ruleLogRecords(const TriggerLog& log) {
    std::vector<rt::json::Value> records;
    auto text = rt::files::read(log.file());
    if (!text) return records;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        records.push_back(rt::json::parse(text->substr(start, end - start)));
        start = end + 1;
    }
    return records;
}

inline std::vector<std::string> notificationOutcomes(const TriggerLog& log) {
    std::vector<std::string> outcomes;
    for (const auto& record : ruleLogRecords(log))
        if (record["kind"] == "notification") outcomes.push_back(record["outcome"]);
    return outcomes;
}

}  // namespace zorvel::testing
