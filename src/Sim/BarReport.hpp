#pragma once

#include <string>

#include "Runtime/Json.hpp"

namespace sim {

class World;

// The bar as a person would read it off the screen: every seated item left to right with its owner, x, width
// and whether it is visible, off-screen, in the notch or under the menus. From OS 27 on, each display's bar
// as the menu-bar agent draws it: visible, in the notch, folded behind the overflow chevron, cut, or too wide.
class BarReport {
public:
    static std::string text(const World& world);
    static rt::json::Value json(const World& world);
};

}  // namespace sim
