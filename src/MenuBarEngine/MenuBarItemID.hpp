#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Runtime/Json.hpp"

namespace zorvel {

// The identity of one menu bar item. Two scans, a stored layout, a drag payload and an alias mean the same
// item exactly when their identities are equal: same bundle identifier and same discriminator. The title is
// for display only and never takes part.
struct MenuBarItemID {
    // What tells apart the items of one application: the Accessibility identifier when it is present and not
    // empty, else the ordinal. An identifier never equals a slot.
    struct Discriminator {
        std::variant<std::string, std::int64_t> value;

        static Discriminator identifier(std::string identifier) { return {std::move(identifier)}; }
        static Discriminator slot(std::int64_t ordinal) { return {ordinal}; }

        bool isIdentifier() const { return value.index() == 0; }

        friend bool operator==(const Discriminator&, const Discriminator&) = default;
        // Identifiers before slots, then by value.
        friend std::strong_ordering operator<=>(const Discriminator&, const Discriminator&) = default;
    };

    // The application's bundle identifier; "pid:" and the process id for a process without one.
    std::string bundleID;
    std::optional<std::string> axIdentifier;
    std::optional<std::string> title;
    // Among the same application's items, kept stable across scans.
    std::int64_t ordinal = 0;

    Discriminator discriminator() const;

    // Names a process rather than an application, so it is never stored in a layout.
    bool isEphemeral() const { return isEphemeral(bundleID); }
    static bool isEphemeral(std::string_view bundleID);

    // Belongs to the system's own menu bar processes, which no engine moves and no layout keeps.
    bool isSystemPinned() const { return isSystemPinned(bundleID); }
    static bool isSystemPinned(std::string_view bundleID);

    // "bundleID#axIdentifier##ordinal": the text key of aliases, item hot keys and the hot-key log.
    std::string stableKey() const;

    // Strings in the file's JSON form; "ordinal" and "bundleID" are required, a null optional reads as
    // absent.
    static MenuBarItemID fromJson(const rt::json::Reader& reader);

    friend bool operator==(const MenuBarItemID& a, const MenuBarItemID& b);
    // A strict weak order whose equivalence is exactly the identity equality above (bundle identifier, then
    // discriminator), so identities can key sorted containers.
    friend std::weak_ordering operator<=>(const MenuBarItemID& a, const MenuBarItemID& b);
};

rt::json::Value toJson(const MenuBarItemID& id);

}  // namespace zorvel

template <>
struct std::hash<zorvel::MenuBarItemID::Discriminator> {
    std::size_t operator()(const zorvel::MenuBarItemID::Discriminator& discriminator) const noexcept;
};

template <>
struct std::hash<zorvel::MenuBarItemID> {
    std::size_t operator()(const zorvel::MenuBarItemID& id) const noexcept;
};
