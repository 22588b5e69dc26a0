#pragma once

#include <memory>
#include <vector>

#include "Platform/Geometry.hpp"

namespace platform {

// A colour in sRGB, each part 0...1.
struct Rgba {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// One layer drawn in a borderless window; later layers draw on top. Frames are in the window, origin at its
// lower left, y up.
struct WindowLayer {
    enum class Kind { plain, gradient };
    Kind kind = Kind::plain;
    Rect frame;
    // Plain: one fill, optionally with rounded corners, only the two lower ones when asked.
    Rgba color;
    double cornerRadius = 0;
    bool lowerCornersOnly = false;
    // Gradient: colours from the start point to the end point, both in unit coordinates of the layer.
    std::vector<Rgba> colors;
    Point startPoint;
    Point endPoint;

    friend bool operator==(const WindowLayer&, const WindowLayer&) = default;
};

// How a borderless window is made: where it stands (screen space) and how the window system treats it.
struct BorderlessWindowOptions {
    Rect frame;
    int level = 0;
    bool ignoresMouse = false;
    bool onAllSpaces = false;
    bool stationary = false;
    bool ignoresCycle = false;
    bool hasShadow = true;
    std::vector<WindowLayer> layers;

    friend bool operator==(const BorderlessWindowOptions&, const BorderlessWindowOptions&) = default;
};

// A transparent window without a frame, drawn from its layers. Destroying it closes it.
class BorderlessWindow {
public:
    virtual ~BorderlessWindow() = default;
    // Brings the window to the front even while another application is active, without activating this one.
    virtual void orderFrontRegardless() = 0;
    virtual void orderOut() = 0;
    virtual bool isVisible() const = 0;
};

// Makes borderless windows; a new one is not on screen until it is ordered front. Main loop only.
class BorderlessWindows {
public:
    // The level of the menu bar's own window.
    static constexpr int mainMenuLevel = 24;

    virtual ~BorderlessWindows() = default;
    virtual std::unique_ptr<BorderlessWindow> makeWindow(BorderlessWindowOptions options) = 0;
};

}  // namespace platform
