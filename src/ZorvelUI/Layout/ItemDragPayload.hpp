#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "MenuBarEngine/MenuBarItemID.hpp"

namespace zorvel::ItemDragPayload {

// The drag type an item chip offers and a lane accepts; it carries nothing but one item's identity.
inline constexpr std::string_view typeIdentifier = "app.zorvel.menubaritem";

// The identity's JSON: "bundleID" and "ordinal" always, "axIdentifier" and "title" only when present (an
// empty title is kept as "").
std::string encoded(const MenuBarItemID& id);

// None for anything that is not such an object: not JSON, not an object, a required key missing, a value of
// the wrong kind. Keys other than the four are ignored; a null optional reads as absent.
std::optional<MenuBarItemID> decoded(std::string_view data);

}  // namespace zorvel::ItemDragPayload
