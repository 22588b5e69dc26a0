#pragma once

#include <string>
#include <string_view>

namespace rt {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text);

// The text with every byte that does not start a well-formed sequence replaced by U+FFFD.
std::string repairedUtf8(std::string_view text);

}  // namespace rt
