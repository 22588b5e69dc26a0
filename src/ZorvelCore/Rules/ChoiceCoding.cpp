#include "ZorvelCore/Rules/ChoiceCoding.hpp"

#include <optional>
#include <string>

namespace zorvel {

ChoiceCase readChoiceCase(const rt::json::Reader& reader, std::span<const std::string_view> caseNames) {
    reader.requireObject();
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < caseNames.size(); ++i) {
        if (!reader.has(caseNames[i])) continue;
        if (found) reader.fail("Invalid number of keys found, expected one.");
        found = i;
    }
    if (!found) reader.fail("Invalid number of keys found, expected one.");
    rt::json::Reader values = reader.field(caseNames[*found]);
    values.requireObject();
    return ChoiceCase{*found, values};
}

rt::json::Value choiceCase(std::string_view caseName, rt::json::Value values) {
    rt::json::Value out = rt::json::Value::object();
    out[std::string(caseName)] = std::move(values);
    return out;
}

}  // namespace zorvel
