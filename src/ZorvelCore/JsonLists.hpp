#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ZorvelCore/JsonCoding.hpp"

namespace zorvel {

// Arrays and optional fields of coded values.
template <typename T>
rt::json::Value encodeList(const std::vector<T>& values, DateForm dates) {
    rt::json::Value array = rt::json::Value::array();
    for (const auto& value : values) array.push_back(encodeJson(value, dates));
    return array;
}

template <typename T>
std::vector<T> decodeList(const rt::json::Reader& reader, DateForm dates) {
    std::vector<T> values;
    const std::size_t count = reader.size();
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) values.push_back(JsonCoding<T>::decode(reader.element(i), dates));
    return values;
}

template <typename T>
void putOptionalCoded(rt::json::Value& object, std::string_view key, const std::optional<T>& value,
                      DateForm dates) {
    if (value) object[std::string(key)] = encodeJson(*value, dates);
}

// Missing or null: absent.
template <typename T>
std::optional<T> decodeOptional(const rt::json::Reader& object, std::string_view key, DateForm dates) {
    auto field = object.optionalField(key);
    if (!field) return std::nullopt;
    return JsonCoding<T>::decode(*field, dates);
}

}  // namespace zorvel
