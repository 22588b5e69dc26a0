#include "ZorvelCore/Reports/ReportFallback.hpp"

#include <cctype>
#include <fstream>
#include <system_error>

#include "Runtime/FalseWarnings.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/Uuid.hpp"

namespace zorvel::ReportProblem {

namespace {

// Far more than a person saves in one minute.
constexpr int mostNumbers = 1000;

std::string percentEncoded(std::string_view text, std::string_view keep) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(c) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

bool writeWhole(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

std::string fallbackFileName(std::string_view appName, rt::Date at, const LocalCalendar& calendar, int number) {
    LocalCalendar posix{.locale = "en_US_POSIX", .timeZone = calendar.timeZone};
    std::string name = std::string(appName) + "-report-" + posix.formatPattern(at, "yyyy-MM-dd-HHmm");
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    if (number > 1) name += "-" + std::to_string(number);
    RT_GCC_FALSE_WARNING_ON
    return name + ".txt";
}

std::optional<std::filesystem::path> saveFallback(const std::optional<std::filesystem::path>& desktop,
                                                  std::string_view text, std::string_view appName, rt::Date at,
                                                  const LocalCalendar& calendar) {
    if (!desktop) return std::nullopt;
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    auto temporary = *desktop / ("." + rt::Uuid::random().string() + ".tmp");
    RT_GCC_FALSE_WARNING_ON
    if (!writeWhole(temporary, text)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return std::nullopt;
    }
    for (int number = 1; number <= mostNumbers; ++number) {
        auto target = *desktop / fallbackFileName(appName, at, calendar, number);
        try {
            rt::files::moveWithoutReplacing(temporary, target);
            return target;
        } catch (const std::filesystem::filesystem_error& error) {
            if (error.code() != std::errc::file_exists) break;
        }
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return std::nullopt;
}

std::optional<std::string> mailLink(std::string_view address, std::string_view subject,
                                    const std::filesystem::path& file) {
    if (address.empty()) return std::nullopt;
    std::string body = "Attached: " + file.filename().string() + ", from my Desktop.";
    return "mailto:" + percentEncoded(address, "@+") + "?subject=" + percentEncoded(subject, "") +
           "&body=" + percentEncoded(body, "");
}

void compose(std::string_view to, std::string_view subject, const std::filesystem::path& file,
             platform::MailComposer* mail, platform::UrlOpener& urls, platform::FileViewer& finder) {
    if (mail && mail->canShare({file})) {
        mail->compose(platform::MailDraft{
            .recipients = {std::string(to)},
            .subject = std::string(subject),
            .text = "What happened, and the app's log, are in the attached file.",
            .attachments = {file},
        });
    } else if (auto link = mailLink(to, subject, file)) {
        urls.open(*link);
    }
    finder.selectFiles({file});
}

}  // namespace zorvel::ReportProblem
