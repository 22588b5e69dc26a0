#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// This application's standard user defaults (its own preferences domain). Main thread.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;
    // False when the key is absent or holds no Boolean.
    virtual bool boolValue(std::string_view key) const = 0;
    virtual void setBool(std::string_view key, bool value) = 0;
    // Whether the key holds any value at all.
    virtual bool hasValue(std::string_view key) const = 0;
    // None when the key is absent or holds another type.
    virtual std::optional<double> doubleValue(std::string_view key) const = 0;
    virtual void setDouble(std::string_view key, double value) = 0;
    virtual std::optional<std::string> stringValue(std::string_view key) const = 0;
    virtual void setString(std::string_view key, std::string value) = 0;
    virtual void removeValue(std::string_view key) = 0;
};

}  // namespace platform
