#pragma once

#include <memory>

#include "Platform/StatusItem.hpp"

namespace platform {

// The system status bar, where this process adds its status items.
class StatusBar {
public:
    virtual ~StatusBar() = default;

    // A new item with the given length. Without a remembered position it enters at the left end of the status
    // area; its window becomes readable once the bar has seated it.
    virtual std::shared_ptr<StatusItem> statusItem(double length) = 0;
    virtual void removeStatusItem(const std::shared_ptr<StatusItem>& item) = 0;
    // The bar's height in points on the display that shows the status area.
    virtual double thickness() const = 0;
};

}  // namespace platform
