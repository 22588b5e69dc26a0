#pragma once

#include <vector>

#include "Runtime/Json.hpp"
#include "ZorvelCore/JsonCoding.hpp"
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

// Rules hold no dates: every file and bundle carries the same form.
template <>
struct JsonCoding<TriggerSet> {
    static rt::json::Value encode(const TriggerSet& set, DateForm) { return toJson(set); }
    static TriggerSet decode(const rt::json::Reader& reader, DateForm) {
        return TriggerSet::fromJson(reader);
    }
};

}  // namespace zorvel
