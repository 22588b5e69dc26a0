#pragma once

#include <string_view>

namespace platform {

// This application's standard user defaults (its own preferences domain). Main thread.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;
    // False when the key is absent or holds no Boolean.
    virtual bool boolValue(std::string_view key) const = 0;
    virtual void setBool(std::string_view key, bool value) = 0;
};

}  // namespace platform
