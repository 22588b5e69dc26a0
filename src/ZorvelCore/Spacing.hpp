#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "Platform/GlobalPreferences.hpp"

namespace zorvel {

// The system-wide status-item spacing: two keys of the global current-host preferences, written together.
// A key that holds anything but a number counts as not set. A new value shows everywhere after a log-out.
class SpacingController {
public:
    static constexpr std::string_view spacingKey = "NSStatusItemSpacing";
    static constexpr std::string_view paddingKey = "NSStatusItemSelectionPadding";
    // The spacing the system uses when neither key is set.
    static constexpr std::int64_t systemDefault = 16;
    // The one range a spacing is held to, in the settings, in a synced setup and in the system alike, so a
    // value means the same on every Mac.
    static constexpr std::int64_t minimum = 2;
    static constexpr std::int64_t maximum = 30;
    static constexpr std::int64_t held(std::int64_t value) { return std::clamp(value, minimum, maximum); }

    explicit SpacingController(std::shared_ptr<platform::GlobalPreferences> preferences)
        : preferences_(std::move(preferences)) {}

    std::optional<std::int64_t> currentSpacing() const { return number(spacingKey); }
    std::optional<std::int64_t> currentPadding() const { return number(paddingKey); }
    bool isOverridden() const { return currentSpacing() || currentPadding(); }

    // A value is held to the range and written to both keys (nothing is written when both already hold it);
    // none removes both keys (nothing happens when neither is set).
    void setSpacing(std::optional<std::int64_t> value);

private:
    std::optional<std::int64_t> number(std::string_view key) const;

    std::shared_ptr<platform::GlobalPreferences> preferences_;
};

}  // namespace zorvel
