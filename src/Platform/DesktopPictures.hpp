#pragma once

#include "Platform/Image.hpp"
#include "Platform/Screen.hpp"

namespace platform {

// The picture each display shows behind every window, as the workspace reads it from its file.
class DesktopPictures {
public:
    virtual ~DesktopPictures() = default;
    // Null when the display has none or its file cannot be read. Any thread.
    virtual ImageRef desktopPicture(DisplayId display) const = 0;
};

}  // namespace platform
