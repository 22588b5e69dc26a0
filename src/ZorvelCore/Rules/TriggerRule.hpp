#pragma once

#include <string>

#include "Runtime/Json.hpp"
#include "Runtime/Uuid.hpp"
#include "ZorvelCore/Rules/TriggerAction.hpp"
#include "ZorvelCore/Rules/TriggerCondition.hpp"

namespace zorvel {

// A user rule: when the condition holds, do the action. A disabled rule never counts as satisfied.
struct TriggerRule {
    rt::Uuid id;
    std::string name;
    bool isEnabled;
    TriggerCondition condition;
    TriggerAction action;

    // Every key is required; keys other than the five are ignored. Throws rt::json::DecodeError.
    static TriggerRule fromJson(const rt::json::Reader& reader);

    friend bool operator==(const TriggerRule& a, const TriggerRule& b);
};

rt::json::Value toJson(const TriggerRule& rule);

}  // namespace zorvel
