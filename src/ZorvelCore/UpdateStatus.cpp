#include "ZorvelCore/UpdateStatus.hpp"

#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel {

std::optional<UpdateAvailability::MenuRow> UpdateAvailability::menuRow() const {
    if (kind != Kind::available) return std::nullopt;
    return MenuRow{versionTag() + " Available", "Click to learn more…"};
}

std::string UpdateAvailability::statusLine(bool checking, bool failed, bool everChecked) const {
    if (checking) return "Checking…";
    switch (kind) {
        case Kind::available: return versionTag() + " is available.";
        case Kind::upToDate: return "You're up to date.";
        case Kind::unknown: break;
    }
    if (failed) return "The update server could not be reached.";
    if (everChecked) return "Not checked since Zorvel opened.";
    return "Not checked yet.";
}

std::string UpdateAvailability::versionTag() const {
    std::string tag = "v";
    tag += unicode::isolated(version);
    return tag;
}

std::optional<std::string> UpdateAvailability::offered() const {
    if (kind != Kind::available) return std::nullopt;
    return version;
}

std::string UpdateAvailability::symbol() const {
    switch (kind) {
        case Kind::available: return "arrow.down.circle";
        case Kind::upToDate: return "checkmark.circle";
        case Kind::unknown: break;
    }
    return "arrow.triangle.2.circlepath";
}

std::string UpdateAvailability::lastCheckLine(std::optional<rt::Date> date, rt::Date now,
                                              const LocalCalendar& calendar) {
    if (!date) return "Never checked";
    auto time = calendar.format(*date, "jm");
    if (calendar.sameDay(*date, now)) return "Last check: Today, " + time;
    if (calendar.sameDay(*date, calendar.dayBefore(now))) return "Last check: Yesterday, " + time;
    return "Last check: " + calendar.format(*date, "MMMd") + ", " + time;
}

}  // namespace zorvel
