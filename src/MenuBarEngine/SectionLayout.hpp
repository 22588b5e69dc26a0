#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarItemID.hpp"
#include "MenuBarEngine/Section.hpp"
#include "MenuBarEngine/SectionPlacement.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {

// The wanted arrangement of the bar: for each lane, its items' identities from left to right. A lane missing
// from the map reads as empty everywhere but in the JSON form, which writes only the lanes the map holds.
struct SectionLayout {
    using Lanes = std::map<Section, std::vector<MenuBarItemID>>;

    // When an identity could belong to several lanes, the first of these wins.
    static constexpr std::array<Section, 3> precedence{Section::alwaysHidden, Section::hidden,
                                                       Section::shown};

    Lanes sections;

    // The lane's identities; empty when the lane is missing.
    const std::vector<MenuBarItemID>& ids(Section lane) const;

    // The lane listing the identity, looking in precedence order.
    std::optional<Section> section(const MenuBarItemID& id) const;

    // All three lanes present, no identity twice (the one met first in precedence order stays), and no
    // system-pinned or ephemeral identity.
    SectionLayout normalized() const;

    // What a move does to a stored layout: the identity taken out of every lane and put into the placement's
    // lane at its index (held to the lane's length; the end when absent), then normalised.
    SectionLayout placing(const MenuBarItemID& id, const SectionPlacement& placement) const;

    // Keeps, in every lane, the identities whose bundle identifier `isStillThere` accepts. All three lanes
    // come back; duplicates stay, since this does not normalise.
    SectionLayout forgetting(const std::function<bool(const std::string& bundleID)>& isStillThere) const;

    // Reads the array of lane entries (a later entry for a lane replaces an earlier one) and normalises it.
    static SectionLayout fromJson(const rt::json::Reader& reader);

    // Lane by lane, in order, under identity equality; a missing lane equals an empty one.
    friend bool operator==(const SectionLayout& a, const SectionLayout& b);
};

// An array of {"section", "ids"} entries sorted by lane name, one for each lane the map holds.
rt::json::Value toJson(const SectionLayout& layout);

}  // namespace zorvel
