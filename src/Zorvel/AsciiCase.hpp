#pragma once

#include <string>

namespace zorvel {

// Lower-cases byte by byte: schemes, hosts and bundle identifiers are ASCII, so no Unicode case mapping.
std::string asciiLowercased(std::string text);

}  // namespace zorvel
