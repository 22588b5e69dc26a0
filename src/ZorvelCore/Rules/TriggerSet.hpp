#pragma once

#include <vector>

#include "Runtime/Json.hpp"
#include "ZorvelCore/Rules/TriggerRule.hpp"

namespace zorvel {

// The user's rules in their order: "triggers.json" and the "triggers" of the export and sync bundles.
struct TriggerSet {
    std::vector<TriggerRule> rules;

    // Needs "rules"; one bad rule fails the whole set. Throws rt::json::DecodeError.
    static TriggerSet fromJson(const rt::json::Reader& reader);

    friend bool operator==(const TriggerSet&, const TriggerSet&) = default;
};

rt::json::Value toJson(const TriggerSet& set);

}  // namespace zorvel
