#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvel::ReportDiagnostics {

// The diagnostics text of a problem report: whether the app is trusted for Accessibility, then the data
// folder's engine snapshot and its three logs, each under a header line, with personal values blanked and
// item identity keys renumbered. Reads the files once each and never creates the folder. Never fails.
std::string snapshot(const std::filesystem::path& dataFolder, bool trusted);

// One JSON text (an object or an array) re-encoded compact with sorted keys, after blanking every member
// whose key (in any case) is a title key ("title", "ssid", "network", "device", "label", "help", "display") or
// one under which the engines name other apps ("bundleID", "item", "name", "unmovable", "what", and the drift
// lists "misplaced", "outOfOrder", "revealDrift", "givenUp"), the apps a drift run's "trigger" names after
// "drift:", and an "items" member that is a text, and renumbering every "item-" key; anything else is
// "(unparseable line not sent)".
std::string withoutTitles(std::string_view line);

// The value that stands for a blanked member.
inline constexpr std::string_view titleNotSent = "(title not sent)";
inline constexpr std::string_view appNotSent = "(app not sent)";
inline constexpr std::string_view appsNotSent = "(apps not sent)";
inline constexpr std::string_view unparseableLine = "(unparseable line not sent)";

}  // namespace zorvel::ReportDiagnostics
