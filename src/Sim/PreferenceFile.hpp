#pragma once

#include <optional>
#include <string>

#include "Platform/PreferenceValue.hpp"
#include "Runtime/Json.hpp"

namespace sim {

// How the simulated Mac keeps preference values on disk, in JSON that keeps their kinds: each value is an
// object with one key naming its kind ("boolean", "integer", "real", "string", "data" as hex, "date" as
// seconds since 2001, "array", "dictionary") holding its content. A plain JSON value without such a tag (a
// file from before kinds were kept, or one written by hand) reads as the nearest kind.
namespace PreferenceFile {

rt::json::Value encoded(const platform::PreferenceValue& value);
// Absent for what no kind can hold (null, a bad tag's content, nesting too deep).
std::optional<platform::PreferenceValue> decoded(const rt::json::Value& json);

}  // namespace PreferenceFile

}  // namespace sim
