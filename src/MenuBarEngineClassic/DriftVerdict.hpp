#pragma once

#include <set>
#include <variant>

#include "MenuBarEngine/MenuBarItemID.hpp"

namespace zorvel::classic {

// The judgement of one scanned bar against the stored layout.
struct DriftVerdict {
    struct NoDrift {};
    struct Peeking {};        // a hidden-lane item shows although it stands on the hidden side
    struct NothingHidden {};  // every laid-out hidden-lane item (at least two) shows
    struct Drifted {
        std::set<MenuBarItemID> items;  // never empty
    };
    std::variant<NoDrift, Peeking, NothingHidden, Drifted> value;

    bool isNoDrift() const { return std::holds_alternative<NoDrift>(value); }
    bool isNothingHidden() const { return std::holds_alternative<NothingHidden>(value); }
    bool isPeekingOrNothingHidden() const {
        return isNothingHidden() || std::holds_alternative<Peeking>(value);
    }
    const Drifted* drifted() const { return std::get_if<Drifted>(&value); }
};

}  // namespace zorvel::classic
