#include "ZorvelUI/Layout/ItemChipContent.hpp"

#include "ZorvelCore/UnicodeText.hpp"
#include "ZorvelUI/Design/ItemDisplay.hpp"

namespace zorvel::ItemChipContent {

std::string displayName(const MenuBarItem& item) {
    if (item.id.title && !item.id.title->empty()) return *item.id.title;
    return item.appName;
}

std::string helpText(const MenuBarItem& item) {
    // The name alone is no sentence; with words after it, it is isolated.
    auto text = displayName(item);
    if (item.isDormant || item.isNotchObscured || item.isUnmovable || item.laneWithoutRoom)
        text = unicode::isolated(text);
    if (item.isDormant) return text + " (not running)";
    if (item.isNotchObscured) return text + ": behind the notch, so macOS isn't drawing it";
    if (item.isUnmovable) return text + ": macOS won't let Zorvel move this one. Command-drag it in the menu bar yourself.";
    if (item.laneWithoutRoom) {
        const char* lane = *item.laneWithoutRoom == Section::alwaysHidden ? "always-hidden" : "hidden";
        return text + ": the menu bar has no room to draw the " + lane +
               " lane, so Zorvel can't move this one where you put it";
    }
    return text;
}

Badge badge(const MenuBarItem& item) {
    if (item.isNotchObscured) return Badge::notch;
    // An item the bar had no room to place cannot be moved either, for now.
    if (item.isUnmovable || item.laneWithoutRoom) return Badge::pin;
    return Badge::none;
}

double opacity(const MenuBarItem& item) { return item.isDormant ? 0.5 : 1.0; }

Icon icon(const MenuBarItem& item) {
    // An image under two pixels either way has no point to draw, so it counts as one that cannot be made.
    if (const auto& image = item.capturedImage; image && image->width >= 2 && image->height >= 2)
        return {Icon::Kind::captured, {}, image->width / 2, image->height / 2};
    if (auto symbol = design::ItemDisplay::symbol(item)) return {Icon::Kind::symbol, *symbol, 0, 0};
    if (item.appIcon) return {Icon::Kind::appIcon, {}, 0, 0};
    return {Icon::Kind::placeholder, "app.dashed", 0, 0};
}

std::vector<MoveChoice> moveChoices(Section current) {
    std::vector<MoveChoice> choices;
    for (auto lane : allSections) {
        const char* name = lane == Section::shown ? "Shown" : lane == Section::hidden ? "Hidden" : "Always Hidden";
        choices.push_back({lane, std::string("Move to ") + name, lane == current});
    }
    return choices;
}

}  // namespace zorvel::ItemChipContent
