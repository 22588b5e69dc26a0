#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvel {

// Addresses that only a web browser should open: "http" and "https" ones, the scheme in any case.
bool isWebAddress(std::string_view url);

// The host of a web address, in lower case; none for any other address or one without a host.
std::optional<std::string> webHost(std::string_view url);

}  // namespace zorvel
