#pragma once

#include <optional>
#include <string>

#include "Runtime/Date.hpp"

namespace zorvel {

// Whether an update is known to exist.
struct UpdateAvailability {
    enum class Kind { available, unknown, upToDate };

    Kind kind = Kind::unknown;
    std::string version;  // of the available update; empty otherwise

    static UpdateAvailability available(std::string version) { return {Kind::available, std::move(version)}; }
    static UpdateAvailability unknown() { return {}; }
    static UpdateAvailability upToDate() { return {Kind::upToDate, {}}; }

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
