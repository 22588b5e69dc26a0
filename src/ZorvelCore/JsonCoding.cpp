#include "ZorvelCore/JsonCoding.hpp"

#include <cmath>
#include <limits>

namespace zorvel {

rt::json::Value parseOutsideInput(std::string_view text) {
    rt::json::Value json = rt::json::parse(text);
    if (rt::json::nestingDepth(json) > deepestOutsideInput)
        throw rt::json::DecodeError("", "The data is nested too deeply.");
    return json;
}

rt::json::Value encodeDate(rt::Date date, DateForm dates) {
    if (dates == DateForm::iso8601) return date.iso8601();
    // JSON has no form for a date that is not a number; the reference date stands in, as in the ISO form.
    return std::isfinite(date.sinceReference) ? date.sinceReference : 0.0;
}

rt::Date decodeDate(const rt::json::Reader& reader, DateForm dates) {
    if (dates == DateForm::referenceSeconds) return rt::Date{reader.asDouble()};
    const std::string text = reader.asString();
    auto date = rt::Date::parseIso8601(text);
    if (!date || date->iso8601() != text) reader.fail("Expected date string to be ISO8601-formatted.");
    return *date;
}

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

std::uint16_t readUInt16(const rt::json::Reader& reader) {
    const std::int64_t value = reader.asInt();
    if (value < 0 || value > std::numeric_limits<std::uint16_t>::max())
        reader.fail("the number " + std::to_string(value) + " does not fit a 16-bit unsigned integer");
    return static_cast<std::uint16_t>(value);
}

std::uint64_t readUInt64(const rt::json::Reader& reader) {
    const auto& json = reader.value();
    if (json.is_number_unsigned()) return json.get<std::uint64_t>();
    const std::int64_t value = reader.asInt();
    if (value < 0) reader.fail("the number " + std::to_string(value) + " does not fit an unsigned integer");
    return static_cast<std::uint64_t>(value);
}

}  // namespace zorvel
