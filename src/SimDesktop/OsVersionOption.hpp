#pragma once

#include <optional>
#include <string_view>

#include "Platform/ProcessInfo.hpp"

namespace simdesktop {

// The value of "--os": "27", "26.4" or "26.4.1"; none for anything else.
std::optional<platform::OperatingSystemVersion> parseOsVersion(std::string_view text);

}  // namespace simdesktop
