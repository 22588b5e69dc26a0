#pragma once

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

    explicit SpacingController(std::shared_ptr<platform::GlobalPreferences> preferences)
        : preferences_(std::move(preferences)) {}

    std::optional<std::int64_t> currentSpacing() const { return number(spacingKey); }
    std::optional<std::int64_t> currentPadding() const { return number(paddingKey); }
    bool isOverridden() const { return currentSpacing() || currentPadding(); }

    // A value is held to 1...40 and written to both keys (nothing is written when both already hold it);
    // none removes both keys (nothing happens when neither is set).
    void setSpacing(std::optional<std::int64_t> value);

private:
    std::optional<std::int64_t> number(std::string_view key) const;

    std::shared_ptr<platform::GlobalPreferences> preferences_;
};

}  // namespace zorvel
