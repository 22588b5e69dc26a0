#pragma once

#include <string_view>

namespace zorvel::design {

// The type every view draws with. Sizes are the Mac's points, one logical pixel each: the same numbers the
// layouts give in points, so text and the boxes around it keep the proportions they have on a Mac.
namespace typography {

inline constexpr std::string_view sans = "Inter";
inline constexpr std::string_view mono = "JetBrains Mono";
// Display titles (a welcome page's headline, a guide card's pane name): a warm book serif with a true semibold
// and lining figures, so versions and names with digits ("v1.1", "1Password") read as they are written.
inline constexpr std::string_view serif = "Linux Libertine O";
// The open line-icon set the system's symbol names are drawn from.
inline constexpr std::string_view symbols = "Material Design Icons";

inline constexpr double body = 13;
inline constexpr double note = 11;
// A value readout: regular, monospaced, in the secondary ink.
inline constexpr double value = 12;
// A card's overline: semibold, monospaced, upper case, letter-spaced.
inline constexpr double kicker = 10;
inline constexpr double kickerTracking = 1.1;

}  // namespace typography

}  // namespace zorvel::design
