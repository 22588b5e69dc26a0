#pragma once

#include <string>

#include "Runtime/Json.hpp"

namespace sim {

class World;

// The bar as a person would read it off the screen: every seated item left to right with its owner, x, width
// and whether it is visible, off-screen, in the notch or under the menus.
class BarReport {
public:
    static std::string text(const World& world);
    static rt::json::Value json(const World& world);
};

}  // namespace sim
