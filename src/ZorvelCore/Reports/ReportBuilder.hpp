#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/HardwareModel.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/ProcessInfo.hpp"

namespace zorvel::ReportProblem {

// What goes with every report about the app and the Mac.
struct Facts {
    std::string bundleID;
    std::string version;
    std::string build;
    std::string macOS;
    std::string machine;

    static Facts current(const platform::MainBundle& bundle, const platform::ProcessInfo& process,
                         const platform::HardwareModel& hardware);
    friend bool operator==(const Facts&, const Facts&) = default;
};

// The request body and the reading of the service's answer.
namespace Builder {

// Requests larger than this are refused by the service; the diagnostics are cut to fit about 1 KB below it.
inline constexpr std::size_t bodyCap = 256'000;
inline constexpr std::size_t bodyAim = 254'976;

// Compact JSON with sorted keys and only string values; the text trimmed, the diagnostics cut from the front
// until the body fits the cap. Empty when it cannot be encoded.
std::string body(std::string_view text, std::string_view appName, std::string_view installID,
                 std::string_view diagnostics, const Facts& env);

// The answer's string member "id" (an empty string counts), when the answer is a JSON object.
std::optional<std::string> reportID(std::string_view answer);
// The answer's string member "error", read the same way.
std::optional<std::string> serviceError(std::string_view answer);

}  // namespace Builder

// The person's text without white space and line breaks at both ends.
std::string trimmed(std::string_view text);

// The plain text that the Desktop file, the mail and the pasteboard carry. The diagnostics are whole.
std::string reportText(std::string_view appName, const Facts& facts, std::string_view installID,
                       std::string_view text, std::string_view diagnostics);

}  // namespace zorvel::ReportProblem
