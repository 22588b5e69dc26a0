#pragma once

#include <optional>
#include <string>
#include <vector>

#include "MenuBarEngine/SectionLayout.hpp"
#include "Runtime/Uuid.hpp"
#include "ZorvelCore/KeyShortcut.hpp"
#include "ZorvelCore/Settings.hpp"

namespace zorvel {

// A named menu-bar arrangement: a layout, optionally the look that goes with it and a hot key to switch.
struct Profile {
    rt::Uuid id;
    std::string name;
    SectionLayout layout;
    std::optional<Appearance> appearance = std::nullopt;  // absent: switching leaves the current look alone
    std::optional<KeyShortcut> shortcut = std::nullopt;

    friend bool operator==(const Profile&, const Profile&) = default;
};

// The user's profiles in the order shown, and which one is active. The type enforces nothing: a set read
// from a file, an import or iCloud is taken as it is.
struct ProfileSet {
    std::vector<Profile> profiles;
    std::optional<rt::Uuid> activeID = std::nullopt;

    // The first profile carrying `activeID`; null when there is none.
    const Profile* active() const;

    friend bool operator==(const ProfileSet&, const ProfileSet&) = default;
};

template <>
struct JsonCoding<Profile> {
    static rt::json::Value encode(const Profile& profile, DateForm dates);
    static Profile decode(const rt::json::Reader& reader, DateForm dates);
};

template <>
struct JsonCoding<ProfileSet> {
    static rt::json::Value encode(const ProfileSet& set, DateForm dates);
    static ProfileSet decode(const rt::json::Reader& reader, DateForm dates);
};

}  // namespace zorvel
