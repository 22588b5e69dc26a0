#pragma once

#include <map>
#include <string>
#include <variant>

#include "Platform/UserDefaults.hpp"

namespace sim {

// The app's own user defaults on a simulated Mac, in memory: they last as long as the Mac, across the app's
// relaunches on it.
class UserDefaults final : public platform::UserDefaults {
public:
    bool boolValue(std::string_view key) const override { return read<bool>(key).value_or(false); }
    void setBool(std::string_view key, bool value) override { values_[std::string(key)] = value; }
    bool hasValue(std::string_view key) const override { return values_.contains(key); }
    std::optional<double> doubleValue(std::string_view key) const override { return read<double>(key); }
    void setDouble(std::string_view key, double value) override { values_[std::string(key)] = value; }
    std::optional<std::string> stringValue(std::string_view key) const override { return read<std::string>(key); }
    void setString(std::string_view key, std::string value) override { values_[std::string(key)] = std::move(value); }
    void removeValue(std::string_view key) override {
        if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
    }

private:
    template <typename T>
    std::optional<T> read(std::string_view key) const {
        auto found = values_.find(key);
        if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }

    std::map<std::string, std::variant<bool, double, std::string>, std::less<>> values_;
};

}  // namespace sim
