#pragma once

#include <compare>
#include <string_view>

#include "Platform/ProcessInfo.hpp"

namespace updater {

// The standard order of version strings: runs of digits compare as numbers ("1.10" after "1.9"), runs of
// letters mark a pre-release ("1.0b2" before "1.0"), trailing zero parts change nothing ("1.0" equals
// "1.0.0"), and the empty version comes before every other.
std::strong_ordering compareVersions(std::string_view a, std::string_view b);

// The running system's version in the same form ("15.3.0").
std::string systemVersionString(const platform::OperatingSystemVersion& version);

}  // namespace updater
