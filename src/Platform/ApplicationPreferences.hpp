#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Runtime/Json.hpp"

namespace platform {

// Per-application preferences of the current user (any host), by application identifier: this app's
// standard user defaults and, read through the same service, another identity's. Values are property-list
// values, held here as JSON values.
class ApplicationPreferences {
public:
    virtual ~ApplicationPreferences() = default;

    // The keys the user has for that application; none when there is no list.
    virtual std::optional<std::vector<std::string>> keys(const std::string& application) const = 0;
    virtual std::optional<rt::json::Value> value(const std::string& application, const std::string& key) const = 0;
    virtual void setValue(const std::string& application, const std::string& key, rt::json::Value value) = 0;
};

}  // namespace platform
