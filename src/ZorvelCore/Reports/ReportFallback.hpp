#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/FileViewer.hpp"
#include "Platform/MailComposer.hpp"
#include "Platform/UrlOpener.hpp"
#include "Runtime/Date.hpp"
#include "ZorvelCore/LocalCalendar.hpp"

namespace zorvel::ReportProblem {

// "Zorvel-report-2025-03-01-0930.txt": the app's name and the local minute, in the fixed POSIX locale;
// `number` 2 and up gives "...-0930-2.txt".
std::string fallbackFileName(std::string_view appName, rt::Date at, const LocalCalendar& calendar, int number = 1);

// Writes the report text into the Desktop folder under a new name (a report saved in the same minute as
// another gets the next number, so none replaces an earlier one). The file appears whole or not at all.
// None when there is no Desktop or it cannot be written.
std::optional<std::filesystem::path> saveFallback(const std::optional<std::filesystem::path>& desktop,
                                                  std::string_view text, std::string_view appName, rt::Date at,
                                                  const LocalCalendar& calendar);

// "mailto:" the address, with the subject and a body that names the file; none without an address.
std::optional<std::string> mailLink(std::string_view address, std::string_view subject,
                                    const std::filesystem::path& file);

// Starts a mail to the address with the file attached (or, without a mail service that can share the file,
// opens a mail link that names it), then shows the file in Finder to attach or find by hand.
void compose(std::string_view to, std::string_view subject, const std::filesystem::path& file,
             platform::MailComposer* mail, platform::UrlOpener& urls, platform::FileViewer& finder);

}  // namespace zorvel::ReportProblem
