#pragma once

#include <optional>
#include <string_view>

#include "Runtime/Date.hpp"

namespace updater {

// A date in the form RSS gives ("Tue, 05 Jan 2027 10:00:00 +0000", the day name and the seconds optional,
// the zone an offset, "GMT", "UT", "Z" or a North American zone); none when it is not one.
std::optional<rt::Date> parseRfc822Date(std::string_view text);

}  // namespace updater
