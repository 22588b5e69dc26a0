#include "ZorvelCore/Rules/TriggerCondition.hpp"

#include <algorithm>
#include <array>

#include "ZorvelCore/Rules/ChoiceCoding.hpp"
#include "ZorvelCore/Rules/HashCombine.hpp"
#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel {

namespace {

using Kind = TriggerCondition::Kind;

constexpr std::array<std::string_view, 11> caseNames = {
    "batteryBelow", "batteryAbove", "onBattery", "charging", "wifiSSID", "appRunning",
    "appFrontmost", "focusActive",  "allOf",     "anyOf",    "not",
};

std::string joined(const std::vector<TriggerCondition>& members, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out += separator;
        out += members[i].summary();
    }
    return out;
}

}  // namespace

TriggerCondition TriggerCondition::batteryBelow(std::int64_t percent) {
    TriggerCondition c(Kind::batteryBelow);
    c.percent_ = percent;
    return c;
}
TriggerCondition TriggerCondition::batteryAbove(std::int64_t percent) {
    TriggerCondition c(Kind::batteryAbove);
    c.percent_ = percent;
    return c;
}
TriggerCondition TriggerCondition::onBattery() {
    return TriggerCondition(Kind::onBattery);
}
TriggerCondition TriggerCondition::charging() {
    return TriggerCondition(Kind::charging);
}
TriggerCondition TriggerCondition::wifiSSID(std::string ssid) {
    TriggerCondition c(Kind::wifiSSID);
    c.text_ = std::move(ssid);
    return c;
}
TriggerCondition TriggerCondition::appRunning(std::string bundleID) {
    TriggerCondition c(Kind::appRunning);
    c.text_ = std::move(bundleID);
    return c;
}
TriggerCondition TriggerCondition::appFrontmost(std::string bundleID) {
    TriggerCondition c(Kind::appFrontmost);
    c.text_ = std::move(bundleID);
    return c;
}
TriggerCondition TriggerCondition::focusActive() {
    return TriggerCondition(Kind::focusActive);
}
TriggerCondition TriggerCondition::allOf(std::vector<TriggerCondition> members) {
    TriggerCondition c(Kind::allOf);
    c.members_ = std::move(members);
    return c;
}
TriggerCondition TriggerCondition::anyOf(std::vector<TriggerCondition> members) {
    TriggerCondition c(Kind::anyOf);
    c.members_ = std::move(members);
    return c;
}
TriggerCondition TriggerCondition::notOf(TriggerCondition condition) {
    TriggerCondition c(Kind::not_);
    c.members_.push_back(std::move(condition));
    return c;
}

std::string_view TriggerCondition::caseName() const {
    return caseNames[static_cast<std::size_t>(kind_)];
}

bool TriggerCondition::isSatisfied(const TriggerContext& context) const {
    switch (kind_) {
        case Kind::batteryBelow:
            return context.batteryPercent.value_or(100) < percent_;
        case Kind::batteryAbove:
            return context.batteryPercent && *context.batteryPercent > percent_;
        case Kind::onBattery:
            return context.isOnBattery;
        case Kind::charging:
            return context.isPluggedIn;
        case Kind::wifiSSID:
            return context.currentSSID && unicode::canonicallyEqual(*context.currentSSID, text_);
        case Kind::appRunning:
            return context.isRunning(text_);
        case Kind::appFrontmost:
            return context.frontmostBundleID && unicode::canonicallyEqual(*context.frontmostBundleID, text_);
        case Kind::focusActive:
            return context.focusActive;
        case Kind::allOf:
            return std::ranges::all_of(members_,
                                       [&](const TriggerCondition& c) { return c.isSatisfied(context); });
        case Kind::anyOf:
            return std::ranges::any_of(members_,
                                       [&](const TriggerCondition& c) { return c.isSatisfied(context); });
        case Kind::not_:
            return !members_.front().isSatisfied(context);
    }
    return false;
}

std::string TriggerCondition::summary() const {
    switch (kind_) {
        case Kind::batteryBelow:
            return "battery below " + std::to_string(percent_) + "%";
        case Kind::batteryAbove:
            return "battery above " + std::to_string(percent_) + "%";
        case Kind::onBattery:
            return "on battery";
        case Kind::charging:
            return "plugged in";
        case Kind::wifiSSID:
            return "Wi-Fi is \u201C" + unicode::isolated(text_) + "\u201D";
        case Kind::appRunning:
            return unicode::isolated(text_) + " is running";
        case Kind::appFrontmost:
            return unicode::isolated(text_) + " is frontmost";
        case Kind::focusActive:
            return "a Focus is on";
        case Kind::allOf:
            return joined(members_, " and ");
        case Kind::anyOf:
            return joined(members_, " or ");
        case Kind::not_:
            return "not (" + members_.front().summary() + ")";
    }
    return {};
}

rt::json::Value toJson(const TriggerCondition& condition) {
    rt::json::Value values = rt::json::Value::object();
    switch (condition.kind()) {
        case Kind::batteryBelow:
        case Kind::batteryAbove:
            values["_0"] = condition.percent();
            break;
        case Kind::wifiSSID:
        case Kind::appRunning:
        case Kind::appFrontmost:
            values["_0"] = condition.text();
            break;
        case Kind::allOf:
        case Kind::anyOf: {
            rt::json::Value list = rt::json::Value::array();
            for (const auto& member : condition.members()) list.push_back(toJson(member));
            values["_0"] = std::move(list);
            break;
        }
        case Kind::not_:
            values["_0"] = toJson(condition.members().front());
            break;
        case Kind::onBattery:
        case Kind::charging:
        case Kind::focusActive:
            break;
    }
    return choiceCase(condition.caseName(), std::move(values));
}

TriggerCondition TriggerCondition::fromJson(const rt::json::Reader& reader) {
    ChoiceCase found = readChoiceCase(reader, caseNames);
    const rt::json::Reader& values = found.values;
    switch (static_cast<Kind>(found.index)) {
        case Kind::batteryBelow:
            return batteryBelow(values.integer("_0"));
        case Kind::batteryAbove:
            return batteryAbove(values.integer("_0"));
        case Kind::onBattery:
            return onBattery();
        case Kind::charging:
            return charging();
        case Kind::wifiSSID:
            return wifiSSID(values.string("_0"));
        case Kind::appRunning:
            return appRunning(values.string("_0"));
        case Kind::appFrontmost:
            return appFrontmost(values.string("_0"));
        case Kind::focusActive:
            return focusActive();
        case Kind::allOf:
        case Kind::anyOf: {
            rt::json::Reader list = values.field("_0");
            std::vector<TriggerCondition> members;
            for (std::size_t i = 0; i < list.size(); ++i) members.push_back(fromJson(list.element(i)));
            return found.index == static_cast<std::size_t>(Kind::allOf) ? allOf(std::move(members))
                                                                        : anyOf(std::move(members));
        }
        case Kind::not_:
            return notOf(fromJson(values.field("_0")));
    }
    reader.fail("unknown condition");
}

bool operator==(const TriggerCondition& a, const TriggerCondition& b) {
    return a.kind_ == b.kind_ && a.percent_ == b.percent_ && unicode::canonicallyEqual(a.text_, b.text_) &&
           a.members_ == b.members_;
}

std::size_t TriggerCondition::hash() const {
    std::size_t seed = static_cast<std::size_t>(kind_);
    hashCombine(seed, std::hash<std::int64_t>{}(percent_));
    hashCombine(seed, std::hash<std::string>{}(unicode::decomposed(text_)));
    for (const auto& member : members_) hashCombine(seed, member.hash());
    return seed;
}

}  // namespace zorvel
