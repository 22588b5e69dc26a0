#pragma once

#include <array>
#include <string_view>

// How scenarios and the home's permission file name the answers a person gives to the app's permission prompts,
// in the order of the system's raw values.
namespace sim::permissionnames {

inline constexpr std::array<std::string_view, 4> location{"notDetermined", "restricted", "denied", "authorizedAlways"};
inline constexpr std::array<std::string_view, 4> focus{"notDetermined", "restricted", "denied", "authorized"};
inline constexpr std::array<std::string_view, 5> notifications{"notDetermined", "denied", "authorized", "provisional",
                                                               "ephemeral"};
inline constexpr std::array<std::string_view, 3> alertStyles{"none", "banner", "alert"};

}  // namespace sim::permissionnames
