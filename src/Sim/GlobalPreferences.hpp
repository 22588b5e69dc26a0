#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/GlobalPreferences.hpp"
#include "Runtime/Time.hpp"

namespace sim {

// The global current-host preferences of a simulated Mac. The menu bar lays items out with the values in
// effect since the login session began; a value written now takes effect at the next login. Kept in a file
// of the Mac's home when given one, so a Mac started again on that home is still in the same login session
// with the same values.
class GlobalPreferences final : public platform::GlobalPreferences {
public:
    // In memory only.
    GlobalPreferences() = default;
    // Reads what `file` holds; an unreadable file is set aside (".unreadable" added) and the Mac starts empty.
    explicit GlobalPreferences(std::filesystem::path file);

    std::optional<rt::json::Value> value(std::string_view key) const override;
    void setValue(std::string_view key, std::optional<rt::json::Value> value) override;
    // Writes the file; false when it cannot be written.
    bool synchronize() override;

    // What the system uses now: the stored values as they were when the session began.
    std::optional<rt::json::Value> valueInEffect(std::string_view key) const;
    // A new login session at `at`: the stored values take effect. Written to the file at once.
    void beginLoginSession(rt::WallTime at);
    // When the current session began; none before the first.
    std::optional<rt::WallTime> loginSessionStartedAt() const { return sessionStart_; }

    // Every set, removal and synchronize, in order ("set KEY VALUE", "remove KEY", "synchronize").
    const std::vector<std::string>& operations() const { return operations_; }

private:
    using Values = std::map<std::string, rt::json::Value, std::less<>>;
    void read();
    bool write() const;

    std::optional<std::filesystem::path> file_;
    Values stored_;
    Values inEffect_;
    std::optional<rt::WallTime> sessionStart_;
    std::vector<std::string> operations_;
};

}  // namespace sim
