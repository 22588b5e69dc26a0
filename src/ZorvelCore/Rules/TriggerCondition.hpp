#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Json.hpp"
#include "ZorvelCore/Rules/TriggerContext.hpp"

namespace zorvel {

// When a rule holds: a test of the machine's state, possibly built from other conditions. Composite cases
// own their members by value.
class TriggerCondition {
public:
    enum class Kind {
        batteryBelow,
        batteryAbove,
        onBattery,
        charging,
        wifiSSID,
        appRunning,
        appFrontmost,
        focusActive,
        allOf,
        anyOf,
        not_,
    };

    static TriggerCondition batteryBelow(std::int64_t percent);
    static TriggerCondition batteryAbove(std::int64_t percent);
    static TriggerCondition onBattery();
    static TriggerCondition charging();
    static TriggerCondition wifiSSID(std::string ssid);
    static TriggerCondition appRunning(std::string bundleID);
    static TriggerCondition appFrontmost(std::string bundleID);
    static TriggerCondition focusActive();
    static TriggerCondition allOf(std::vector<TriggerCondition> members);
    static TriggerCondition anyOf(std::vector<TriggerCondition> members);
    static TriggerCondition notOf(TriggerCondition condition);

    Kind kind() const { return kind_; }
    // The case's name as its JSON key and the rule log write it ("batteryBelow", "not").
    std::string_view caseName() const;
    std::int64_t percent() const { return percent_; }  // batteryBelow, batteryAbove
    const std::string& text() const { return text_; }  // wifiSSID, appRunning, appFrontmost
    const std::vector<TriggerCondition>& members() const { return members_; }  // allOf, anyOf; not: one

    bool isSatisfied(const TriggerContext& context) const;
    std::string summary() const;

    // Throws rt::json::DecodeError.
    static TriggerCondition fromJson(const rt::json::Reader& reader);

    friend bool operator==(const TriggerCondition& a, const TriggerCondition& b);
    std::size_t hash() const;

private:
    explicit TriggerCondition(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::int64_t percent_ = 0;
    std::string text_;
    std::vector<TriggerCondition> members_;
};

rt::json::Value toJson(const TriggerCondition& condition);

}  // namespace zorvel

template <>
struct std::hash<zorvel::TriggerCondition> {
    std::size_t operator()(const zorvel::TriggerCondition& c) const noexcept { return c.hash(); }
};
