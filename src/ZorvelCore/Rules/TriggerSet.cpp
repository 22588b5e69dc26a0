#include "ZorvelCore/Rules/TriggerSet.hpp"

#include "ZorvelCore/JsonLists.hpp"

namespace zorvel {

namespace {

// Rules hold no dates, so either form codes them alike.
constexpr DateForm noDates = DateForm::referenceSeconds;

}  // namespace

TriggerSet TriggerSet::fromJson(const rt::json::Reader& reader) {
    return {decodeList<TriggerRule>(reader.field("rules"), noDates)};
}

rt::json::Value toJson(const TriggerSet& set) {
    return rt::json::Value{{"rules", encodeList(set.rules, noDates)}};
}

}  // namespace zorvel
