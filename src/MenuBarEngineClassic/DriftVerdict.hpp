#pragma once

#include <optional>
#include <set>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "MenuBarEngine/SectionLayout.hpp"

namespace zorvel::classic {

// The scanned bar judged against the layout.
struct DriftVerdict {
    enum class Kind {
        noDrift,
        peeking,        // a hidden-lane item shows although it stands on the hidden side of the divide
        nothingHidden,  // every laid-out hidden-lane item (two at least) shows
        drifted,        // `drifted` stand on the wrong side of the divide
    };

    Kind kind = Kind::noDrift;
    std::set<MenuBarItemID> drifted;  // never empty for `drifted`, empty otherwise

    static DriftVerdict noDrift() { return {Kind::noDrift, {}}; }
    static DriftVerdict peeking() { return {Kind::peeking, {}}; }
    static DriftVerdict nothingHidden() { return {Kind::nothingHidden, {}}; }
    static DriftVerdict driftedItems(std::set<MenuBarItemID> items) { return {Kind::drifted, std::move(items)}; }

    friend bool operator==(const DriftVerdict&, const DriftVerdict&) = default;
};

// Not dormant, of some width and not the system's: the items drift and adoption look at.
bool isCountable(const MenuBarItem& item);

// Laid-out items on the wrong side of the divide between the shown lane and the hidden lanes. Without a
// divide, x 0 stands in for it; an item right on the divide is on the hidden side.
std::set<MenuBarItemID> driftedItems(const std::vector<MenuBarItem>& items, const SectionLayout& layout,
                                     std::optional<double> hiddenSepX);

DriftVerdict driftVerdict(const std::vector<MenuBarItem>& items, const SectionLayout& layout,
                          std::optional<double> hiddenSepX, double barMinX);

// The drift signature: the drifted items' bundle identifiers, sorted, repeats kept, joined with ",".
std::string driftSignature(const std::set<MenuBarItemID>& drifted);

}  // namespace zorvel::classic
