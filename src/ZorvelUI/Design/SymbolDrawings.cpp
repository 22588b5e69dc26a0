#include "ZorvelUI/Design/SymbolDrawings.hpp"

#include <map>
#include <string>

namespace zorvel::design::SymbolDrawings {

namespace {

constexpr std::string_view eye =
    "M2.2 12 C5 7.2 8.3 5.2 12 5.2 C15.7 5.2 19 7.2 21.8 12 C19 16.8 15.7 18.8 12 18.8 C8.3 18.8 5 16.8 2.2 12 Z "
    "M15.2 12 A3.2 3.2 0 1 1 8.8 12 A3.2 3.2 0 1 1 15.2 12 Z";
constexpr std::string_view slash = "M4 3.5 L20 20.5";

// Eight teeth between radii 6.9 and 9.3 round a ring of radius 3.
constexpr std::string_view gear =
    "M10.04 5.38 L10.39 2.84 A9.3 9.3 0 0 1 13.61 2.84 L13.96 5.38 A6.9 6.9 0 0 1 15.29 5.94 L17.33 4.38 "
    "A9.3 9.3 0 0 1 19.62 6.67 L18.06 8.71 A6.9 6.9 0 0 1 18.62 10.04 L21.16 10.39 A9.3 9.3 0 0 1 21.16 13.61 "
    "L18.62 13.96 A6.9 6.9 0 0 1 18.06 15.29 L19.62 17.33 A9.3 9.3 0 0 1 17.33 19.62 L15.29 18.06 "
    "A6.9 6.9 0 0 1 13.96 18.62 L13.61 21.16 A9.3 9.3 0 0 1 10.39 21.16 L10.04 18.62 A6.9 6.9 0 0 1 8.71 18.06 "
    "L6.67 19.62 A9.3 9.3 0 0 1 4.38 17.33 L5.94 15.29 A6.9 6.9 0 0 1 5.38 13.96 L2.84 13.61 "
    "A9.3 9.3 0 0 1 2.84 10.39 L5.38 10.04 A6.9 6.9 0 0 1 5.94 8.71 L4.38 6.67 A9.3 9.3 0 0 1 6.67 4.38 "
    "L8.71 5.94 A6.9 6.9 0 0 1 10.04 5.38 Z "
    "M15 12 A3 3 0 1 1 9 12 A3 3 0 1 1 15 12 Z";

// A rhombus with two more layers under it.
constexpr std::string_view stack =
    "M12 3.5 L20.5 8 L12 12.5 L3.5 8 Z M3.5 12 L12 16.5 L20.5 12 M3.5 16 L12 20.5 L20.5 16";

// A large and a small four-pointed star.
constexpr std::string_view sparkles =
    "M10 6.5 Q11.2 12.8 17.5 14 Q11.2 15.2 10 21.5 Q8.8 15.2 2.5 14 Q8.8 12.8 10 6.5 Z "
    "M18 2.7 Q18.61 5.89 21.8 6.5 Q18.61 7.11 18 10.3 Q17.39 7.11 14.2 6.5 Q17.39 5.89 18 2.7 Z";

const std::map<std::string_view, std::string>& drawings() {
    static const std::map<std::string_view, std::string> table{
        {"eye", std::string(eye)},
        {"eye.slash", std::string(eye) + " " + std::string(slash)},
        {"gearshape", std::string(gear)},
        {"sparkles", std::string(sparkles)},
        {"square.stack.3d.up", std::string(stack)},
    };
    return table;
}

}  // namespace

std::string_view path(std::string_view name) {
    auto found = drawings().find(name);
    return found == drawings().end() ? std::string_view{} : std::string_view(found->second);
}

}  // namespace zorvel::design::SymbolDrawings
