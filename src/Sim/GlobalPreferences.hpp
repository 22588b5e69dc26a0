#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/GlobalPreferences.hpp"

namespace sim {

// The global current-host preferences of a simulated Mac. The menu bar lays items out with the values in
// effect since the login session began; a value written now takes effect at the next login.
class GlobalPreferences final : public platform::GlobalPreferences {
public:
    std::optional<rt::json::Value> value(std::string_view key) const override;
    void setValue(std::string_view key, std::optional<rt::json::Value> value) override;
    bool synchronize() override;

    // What the system uses now: the stored values as they were when the session began.
    std::optional<rt::json::Value> valueInEffect(std::string_view key) const;
    // A new login session: the stored values take effect.
    void beginLoginSession();

    // Every set, removal and synchronize, in order ("set KEY VALUE", "remove KEY", "synchronize").
    const std::vector<std::string>& operations() const { return operations_; }

private:
    std::map<std::string, rt::json::Value, std::less<>> stored_;
    std::map<std::string, rt::json::Value, std::less<>> inEffect_;
    std::vector<std::string> operations_;
};

}  // namespace sim
