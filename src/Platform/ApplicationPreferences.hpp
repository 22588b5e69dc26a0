#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/PreferenceValue.hpp"

namespace platform {

// Per-application preferences of the current user (any host), by application identifier: this app's
// standard user defaults and, read through the same service, another identity's.
class ApplicationPreferences {
public:
    virtual ~ApplicationPreferences() = default;

    // The keys the user has for that application; none when there is no list.
    virtual std::optional<std::vector<std::string>> keys(const std::string& application) const = 0;
    virtual std::optional<PreferenceValue> value(const std::string& application, const std::string& key) const = 0;
    virtual void setValue(const std::string& application, const std::string& key, PreferenceValue value) = 0;
    // Stores the value that one application has for the key under the same key for another, as the system
    // keeps it, whatever its kind; false, and nothing changes, when the first has no value for the key.
    virtual bool copyValue(const std::string& key, const std::string& fromApplication,
                           const std::string& toApplication) = 0;
};

}  // namespace platform
