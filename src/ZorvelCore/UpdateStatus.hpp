#pragma once

#include <optional>
#include <string>

#include "Runtime/Date.hpp"
#include "ZorvelCore/LocalCalendar.hpp"

namespace zorvel {

// What the last update check found.
struct UpdateAvailability {
    enum class Kind { available, unknown, upToDate };

    struct MenuRow {
        std::string title;
        std::string subtitle;
        friend bool operator==(const MenuRow&, const MenuRow&) = default;
    };

    Kind kind = Kind::unknown;
    std::string version;  // of the available update, as people read it; empty otherwise

    static UpdateAvailability available(std::string version) { return {Kind::available, std::move(version)}; }
    static UpdateAvailability unknown() { return {}; }
    static UpdateAvailability upToDate() { return {Kind::upToDate, {}}; }

    // The status menu's row for an available update; none otherwise.
    std::optional<MenuRow> menuRow() const;
    // One line for the state, the check under way first.
    std::string statusLine(bool checking, bool failed, bool everChecked) const;
    // "v" and the version, as a sentence holds it: the feed names the version, so it stands isolated
    // (unicode::isolated) and cannot turn the words after it around.
    std::string versionTag() const;
    // The offered version; none unless available.
    std::optional<std::string> offered() const;
    // The system symbol that stands for the state.
    std::string symbol() const;
    // When the last check was: "Never checked", or "Last check: Today, 3:07 PM", "…Yesterday, …" or
    // "Last check: Jan 5, 3:07 PM", in the calendar's locale and zone.
    static std::string lastCheckLine(std::optional<rt::Date> date, rt::Date now, const LocalCalendar& calendar);

    friend bool operator==(const UpdateAvailability&, const UpdateAvailability&) = default;
};

// The updater's state as the status menu and the About pane show it; the app shell writes it.
struct UpdateStatus {
    UpdateAvailability availability;
    bool checking = false;
    bool failed = false;
    std::optional<rt::Date> lastChecked;
    bool canUpdate = false;

    friend bool operator==(const UpdateStatus&, const UpdateStatus&) = default;
};

}  // namespace zorvel
