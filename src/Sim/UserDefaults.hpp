#pragma once

#include <map>
#include <string>

#include "Platform/UserDefaults.hpp"

namespace sim {

// The app's own user defaults on a simulated Mac, in memory.
class UserDefaults final : public platform::UserDefaults {
public:
    bool boolValue(std::string_view key) const override {
        auto found = bools_.find(key);
        return found != bools_.end() && found->second;
    }
    void setBool(std::string_view key, bool value) override { bools_[std::string(key)] = value; }

private:
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace sim
