#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Runtime/Json.hpp"
#include "Sim/Scenario.hpp"

namespace sim {

// A scenario that cannot be read: the message names the file, the key path and what was expected there.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON form of a scenario. Reading is strict: unknown keys, wrong types and unknown names fail; keys that
// are left out take their defaults, and writing leaves out what equals its default.
class ScenarioFile {
public:
    // The longest time a scenario may name: longer ones are typos, and would overflow the clock.
    static constexpr double maxSeconds = 1'000'000;
    // The farthest any coordinate or length may reach, in points: far beyond a wall of displays, and short of
    // numbers whose decimals would fill a line.
    static constexpr double maxPoints = 100'000;
    // Larger files are refused; one whose size is not known is read only up to this.
    static constexpr std::uintmax_t maxFileBytes = 8 * 1024 * 1024;

    static Scenario fromJson(const rt::json::Value& value);
    static rt::json::Value toJson(const Scenario& scenario);

    static Scenario parse(std::string_view text);
    static std::string write(const Scenario& scenario);
    static Scenario load(const std::filesystem::path& path);
};

}  // namespace sim
