#pragma once

#include <optional>
#include <string_view>

#include "Runtime/Json.hpp"

namespace platform {

// Preferences of any application for the current user on the current host (the global domain), where the
// system-wide status-item spacing lives. Values are property-list values, held here as JSON values.
class GlobalPreferences {
public:
    virtual ~GlobalPreferences() = default;

    // The stored value; none when the key is not set.
    virtual std::optional<rt::json::Value> value(std::string_view key) const = 0;
    // Sets the key, or removes it when `value` is none. Takes effect on disk at the next synchronize.
    virtual void setValue(std::string_view key, std::optional<rt::json::Value> value) = 0;
    virtual bool synchronize() = 0;
};

}  // namespace platform
