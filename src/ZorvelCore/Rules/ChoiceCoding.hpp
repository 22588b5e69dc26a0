#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "Runtime/Json.hpp"

namespace zorvel {

// The JSON form of a choice type: an object whose one key is the case name, holding an object with the
// case's values under "_0", "_1" (an empty object for a case without values).
struct ChoiceCase {
    std::size_t index;  // into the case names given to readChoiceCase
    rt::json::Reader values;
};

// Only keys that name a case count; none or several fail with the decoder's own message, and the value under
// the case key must be an object.
ChoiceCase readChoiceCase(const rt::json::Reader& reader, std::span<const std::string_view> caseNames);

rt::json::Value choiceCase(std::string_view caseName, rt::json::Value values = rt::json::Value::object());

}  // namespace zorvel
