#include "ZorvelCore/Rules/TriggerRule.hpp"

#include "ZorvelCore/Rules/UuidCoding.hpp"
#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel {

TriggerRule TriggerRule::fromJson(const rt::json::Reader& reader) {
    reader.requireObject();
    return TriggerRule{
        .id = uuidFromJson(reader.field("id")),
        .name = reader.string("name"),
        .isEnabled = reader.boolean("isEnabled"),
        .condition = TriggerCondition::fromJson(reader.field("condition")),
        .action = TriggerAction::fromJson(reader.field("action")),
    };
}

bool operator==(const TriggerRule& a, const TriggerRule& b) {
    return a.id == b.id && unicode::canonicallyEqual(a.name, b.name) && a.isEnabled == b.isEnabled &&
           a.condition == b.condition && a.action == b.action;
}

rt::json::Value toJson(const TriggerRule& rule) {
    return rt::json::Value{
        {"id", rule.id.string()},        {"name", rule.name},
        {"isEnabled", rule.isEnabled},   {"condition", toJson(rule.condition)},
        {"action", toJson(rule.action)},
    };
}

}  // namespace zorvel
