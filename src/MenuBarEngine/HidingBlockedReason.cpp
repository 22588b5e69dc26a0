#include "MenuBarEngine/HidingBlockedReason.hpp"

namespace zorvel {

std::string_view HidingBlockedReason::headline() const {
    switch (kind_) {
        case Case::iconMisseated:
            return "Putting the menu bar back in order";
        case Case::displayNotHiding:
            return "Waiting on this display";
    }
    return {};
}

std::string_view HidingBlockedReason::detail() const {
    switch (kind_) {
        case Case::iconMisseated:
            return "macOS moved Zorvel's icon to the left of the icons it manages, so Zorvel is showing "
                   "everything "
                   "while it puts the order back. It retries until it works.";
        case Case::displayNotHiding:
            return "macOS isn't moving menu bar icons on this display, which happens on some AirPlay and "
                   "Sidecar "
                   "displays. Zorvel keeps trying and picks up again as soon as the bar responds.";
    }
    return {};
}

std::optional<std::string_view> HidingBlockedReason::userFix() const {
    if (kind_ == Case::iconMisseated)
        return "If it keeps coming back: hold Command and drag the Zorvel icon to the right of your other "
               "menu bar "
               "icons.";
    return std::nullopt;
}

}  // namespace zorvel
