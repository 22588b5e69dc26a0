#include "ZorvelCore/Rules/TriggerSet.hpp"

namespace zorvel {

TriggerSet TriggerSet::fromJson(const rt::json::Reader& reader) {
    rt::json::Reader list = reader.field("rules");
    TriggerSet set;
    for (std::size_t i = 0; i < list.size(); ++i) set.rules.push_back(TriggerRule::fromJson(list.element(i)));
    return set;
}

rt::json::Value toJson(const TriggerSet& set) {
    rt::json::Value rules = rt::json::Value::array();
    for (const auto& rule : set.rules) rules.push_back(toJson(rule));
    return rt::json::Value{{"rules", std::move(rules)}};
}

}  // namespace zorvel
