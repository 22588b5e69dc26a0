#pragma once

#include <memory>
#include <string>

#include "Platform/StatusBarButton.hpp"

namespace platform {

// Special lengths of a status item; any other length is a width in points.
inline constexpr double variableStatusItemLength = -1;  // as wide as its button's content
inline constexpr double squareStatusItemLength = -2;    // as wide as the bar is thick

// One item of this process in the status area. It leaves the bar when the last reference goes.
class StatusItem {
public:
    virtual ~StatusItem() = default;

    virtual double length() const = 0;
    // The bar keeps the item's right edge in place and shifts the items on its left.
    virtual void setLength(double length) = 0;
    virtual std::string autosaveName() const = 0;
    // Names the item's remembered position: an item with a remembered position returns to it.
    virtual void setAutosaveName(std::string name) = 0;
    // Absent when the item has no button.
    virtual std::shared_ptr<StatusBarButton> button() const = 0;
};

}  // namespace platform
