#include "ZorvelUI/Design/Palette.hpp"

#include <algorithm>
#include <array>

namespace zorvel::design {

namespace {

constexpr std::array<ColorToken, 17> tokens{{
    {"paper", "#F7F3EC", "#211810"},        // window and pane ground
    {"paper2", "#EFE9DE", "#2A2017"},       // strips, footers, secondary ground
    {"card", "#FFFCF6", "#2A2017"},         // cards and panels
    {"ink", "#1F1911", "#F3ECE0"},          // primary text
    {"ink2", "#6A5F50", "#B5A790"},         // secondary text, key caps, readouts
    {"line", "#E3D9C7", "#3B3026"},         // rules, dividers
    {"line2", "#D2C5AE", "#4A3D2E"},        // hairline outlines
    {"cardLine", "#C9BBA1", "#52442F"},     // card outlines
    {"buttonLine", "#928060", "#8C7C62"},   // control outlines
    {"switchOff", "#DDD2BF", "#43372A"},    // inactive switch track
    {"honey", "#E79A2B", "#F0B24A"},        // the accent fill
    {"honeyInk", "#8A5A16", "#F5D9A4"},     // accent marks on text, links
    {"onHoney", "#2A1B08", "#2A1B08"},      // text on the accent fill
    {"espresso", "#1B1410", "#0D0B08"},     // the dark band
    {"onEspresso", "#F3ECE0", "#F3ECE0"},   // text on the dark band
    {"onEspresso2", "#B9A892", "#A8977F"},  // secondary text on the dark band
    {"danger", "#C2412D", "#E5664F"},       // destructive actions, errors
}};

}  // namespace

std::span<const ColorToken> palette() { return tokens; }

std::optional<std::string_view> colorHex(std::string_view token, bool dark) {
    auto found = std::ranges::find(tokens, token, &ColorToken::name);
    if (found == tokens.end()) return std::nullopt;
    return dark ? found->dark : found->light;
}

}  // namespace zorvel::design
