#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Runtime/Date.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {

// How dates are written: seconds since 1 January 2001 in store files and backups, ISO 8601 text (UTC, whole
// seconds, "Z") in the export file and the iCloud bundle.
enum class DateForm { referenceSeconds, iso8601 };

// The JSON form of a value type that a store, a backup or a bundle carries. Types without dates keep the
// model's convention (a free `toJson(value)` and a static `T::fromJson(reader)`); types with dates specialise
// this to follow the date form. Decoding is strict and throws rt::json::DecodeError.
template <typename T>
struct JsonCoding {
    static rt::json::Value encode(const T& value, DateForm) { return toJson(value); }
    static T decode(const rt::json::Reader& reader, DateForm) { return T::fromJson(reader); }
};

template <typename T>
rt::json::Value encodeJson(const T& value, DateForm dates) {
    return JsonCoding<T>::encode(value, dates);
}

template <typename T>
T decodeJson(const rt::json::Value& json, DateForm dates) {
    return JsonCoding<T>::decode(rt::json::Reader(json), dates);
}

// Outside input (files, the iCloud bundle): parsed, and refused when it nests deeper than any of our forms
// could (512 levels), before recursive readers walk it. Throws rt::json::DecodeError.
inline constexpr std::size_t deepestOutsideInput = 512;
rt::json::Value parseOutsideInput(std::string_view text);

rt::json::Value encodeDate(rt::Date date, DateForm dates);

// JSON has no form for numbers that are not finite; records write 0 for them, so that one bad value never
// stops every later write of a file.
double finiteOrZero(double value);
// ISO 8601 reads only the exact form written (no fraction, no offset other than "Z").
rt::Date decodeDate(const rt::json::Reader& reader, DateForm dates);

// Strict readers for the unsigned fields of key shortcuts.
std::uint16_t readUInt16(const rt::json::Reader& reader);
std::uint64_t readUInt64(const rt::json::Reader& reader);

// Sets `key` only when the value is present: absent optionals are left out, not written as null.
template <typename T, typename Encode>
void putOptional(rt::json::Value& object, std::string_view key, const std::optional<T>& value,
                 Encode encode) {
    if (value) object[std::string(key)] = encode(*value);
}
template <typename T>
void putOptional(rt::json::Value& object, std::string_view key, const std::optional<T>& value) {
    if (value) object[std::string(key)] = *value;
}

}  // namespace zorvel
