#pragma once

#include <string>
#include <string_view>

namespace zorvel {

// User text (network names, bundle identifiers, messages) compares as Unicode text: two strings that are
// canonically equivalent (a precomposed "é" and "e" with a combining accent) are equal.
std::string canonicalText(std::string_view text);
bool canonicallyEqual(std::string_view a, std::string_view b);

}  // namespace zorvel
