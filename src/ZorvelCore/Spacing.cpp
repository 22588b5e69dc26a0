#include "ZorvelCore/Spacing.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvel {

std::optional<std::int64_t> SpacingController::number(std::string_view key) const {
    auto value = preferences_->value(key);
    if (!value || !value->is_number()) return std::nullopt;
    if (value->is_number_float()) {
        const double d = value->get<double>();
        // A number's integer value, truncated, as the system reads one.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return value->get<std::int64_t>();
}

void SpacingController::setSpacing(std::optional<std::int64_t> value) {
    if (value) {
        const std::int64_t spacing = held(*value);
        if (currentSpacing() == spacing && currentPadding() == spacing) return;
        for (std::string_view key : {spacingKey, paddingKey}) {
            preferences_->setValue(key, rt::json::Value(spacing));
            preferences_->synchronize();
        }
        return;
    }
    if (!isOverridden()) return;
    for (std::string_view key : {spacingKey, paddingKey}) {
        preferences_->setValue(key, std::nullopt);
        preferences_->synchronize();
    }
}

}  // namespace zorvel
