#pragma once

#include <cstdint>
#include <stdexcept>
#include <variant>
#include <vector>

#include "Platform/Image.hpp"
#include "Platform/ShareableContent.hpp"
#include "Runtime/Task.hpp"

namespace platform {

// A capture request or content listing that failed (no permission, window gone, capture error).
class CaptureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one capture shows: a single window on its own, or a whole display without some windows.
struct ContentFilter {
    struct DesktopIndependentWindow {
        ShareableWindow window;
    };
    struct Display {
        ShareableDisplay display;
        std::vector<ShareableWindow> excludingWindows;
    };
    std::variant<DesktopIndependentWindow, Display> content;

    static ContentFilter window(ShareableWindow window) { return {DesktopIndependentWindow{std::move(window)}}; }
    static ContentFilter display(ShareableDisplay display, std::vector<ShareableWindow> excluding = {}) {
        return {Display{std::move(display), std::move(excluding)}};
    }
};

struct StreamConfiguration {
    int width = 0;  // pixels of the picture
    int height = 0;
    bool showsCursor = true;
    std::uint32_t backgroundColor = 0x000000FF;  // RGBA; 0 is fully transparent (clear)
    bool ignoreShadowsSingleWindow = false;
};

// Screen capture. Both operations complete later on the main loop and throw CaptureError on failure; neither
// asks for permission, they just fail without it. Main loop for the access calls.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    virtual rt::Task<ShareableContent> shareableContent(bool excludingDesktopWindows, bool onScreenWindowsOnly) = 0;
    // One 32-bit picture of configuration.width x configuration.height pixels.
    virtual rt::Task<ImageRef> captureImage(ContentFilter filter, StreamConfiguration configuration) = 0;

    // Whether capture is allowed for this process, without asking.
    virtual bool preflightAccess() const = 0;
    // Asks the person to allow capture (the system prompts once); answers nothing. A grant takes effect only
    // when the app next launches, so a caller checks preflightAccess() again at a later start.
    virtual void requestAccess() = 0;
};

}  // namespace platform
