#include "Sim/SimScreenCapture.hpp"

#include <algorithm>

#include "Platform/ImageDrawing.hpp"
#include "Runtime/Sleep.hpp"
#include "Sim/BarRenderer.hpp"
#include "Sim/Coordinates.hpp"
#include "Sim/World.hpp"

namespace sim {

namespace {

void requirePermission(const World& world) {
    if (world.faults().captureDenied) throw platform::CaptureError("screen capture is not allowed for this process");
}

platform::ShareableContent currentContent(const World& world, bool onScreenWindowsOnly) {
    auto guard = world.lock();
    requirePermission(world);
    if (world.faults().shareableContentFails) throw platform::CaptureError("shareable content is unavailable");
    platform::ShareableContent content;
    double primaryHeight = world.displays().primaryDisplayHeight();
    auto displays = world.displays().blueprints();
    bool barShown = world.menuBar().isShown();
    for (const auto& placed : world.menuBar().placedItems()) {
        auto item = world.menuBar().item(placed.id);
        if (!item || item->blueprint.captureWindowMissing) continue;
        bool onSomeDisplay = std::ranges::any_of(displays, [&](const DisplaySpec& d) {
            return placed.frame.maxX() > d.frame.minX() && placed.frame.minX() < d.frame.maxX();
        });
        // The agent draws no window for an item it folds or cuts off.
        bool drawn = !world.barDrawnByAgent() || placed.visibility == ItemVisibility::visible;
        bool onScreen = barShown && placed.frame.width() > 0 && onSomeDisplay && drawn;
        if (onScreenWindowsOnly && !onScreen) continue;
        platform::ShareableWindow window;
        window.windowID = item->windowNumber();
        window.frame = placed.globalFrame;
        window.windowLayer = platform::statusWindowLayer;
        window.owningProcessId = item->owner;
        window.isOnScreen = onScreen;
        content.windows.push_back(window);
    }
    for (const auto& d : displays) {
        content.displays.push_back({d.id, toGlobal(d.frame, primaryHeight), static_cast<int>(d.frame.width()),
                                    static_cast<int>(d.frame.height())});
    }
    return content;
}

platform::ImageRef render(const World& world, const platform::ContentFilter& filter) {
    auto guard = world.lock();
    requirePermission(world);
    BarRenderer renderer(world);
    if (const auto* one = std::get_if<platform::ContentFilter::DesktopIndependentWindow>(&filter.content)) {
        for (const auto& placed : world.menuBar().placedItems()) {
            auto item = world.menuBar().item(placed.id);
            if (!item || item->windowNumber() != one->window.windowID) continue;
            if (item->blueprint.captureFails) throw platform::CaptureError("the window capture failed");
            if (auto image = renderer.itemWindow(placed.id)) return image;
        }
        throw platform::CaptureError("no such window");
    }
    const auto& display = std::get<platform::ContentFilter::Display>(filter.content);
    if (world.faults().displayCaptureFails) throw platform::CaptureError("the display capture failed");
    if (auto image = renderer.display(display.display.displayID)) return image;
    throw platform::CaptureError("no such display");
}

rt::Duration latencyOf(const World& world) {
    auto guard = world.lock();
    return world.faults().captureLatency;
}

rt::Task<void> latency(std::shared_ptr<World> world) {
    auto delay = latencyOf(*world);
    if (delay > rt::Duration::zero()) co_await rt::sleep(delay);
}

rt::Task<platform::ShareableContent> contentTask(std::shared_ptr<World> world, bool onScreenWindowsOnly) {
    co_await latency(world);
    co_return currentContent(*world, onScreenWindowsOnly);
}

rt::Task<platform::ImageRef> captureTask(std::shared_ptr<World> world, platform::ContentFilter filter,
                                         platform::StreamConfiguration configuration) {
    co_await latency(world);
    auto image = render(*world, filter);
    bool resized = configuration.width != image->width || configuration.height != image->height;
    if (configuration.width > 0 && configuration.height > 0 && resized) {
        image = platform::drawnScaled(*image, configuration.width, configuration.height);
    }
    co_return image;
}

}  // namespace

SimScreenCapture::SimScreenCapture(World& world) : world_(world) {}

rt::Task<platform::ShareableContent> SimScreenCapture::shareableContent(bool, bool onScreenWindowsOnly) {
    return contentTask(world_.shared_from_this(), onScreenWindowsOnly);
}

rt::Task<platform::ImageRef> SimScreenCapture::captureImage(platform::ContentFilter filter,
                                                            platform::StreamConfiguration configuration) {
    return captureTask(world_.shared_from_this(), std::move(filter), configuration);
}

bool SimScreenCapture::preflightAccess() const {
    auto guard = world_.lock();
    return !world_.faults().captureDenied;
}

void SimScreenCapture::requestAccess() {
    auto guard = world_.lock();
    if (!world_.faults().captureDenied || accessPrompts_ > 0) return;
    ++accessPrompts_;
    grantedForNextLaunch_ = world_.faults().captureGrantedOnRequest;
}

int SimScreenCapture::accessPrompts() const {
    auto guard = world_.lock();
    return accessPrompts_;
}

bool SimScreenCapture::allowedAtNextLaunch() const {
    auto guard = world_.lock();
    return !world_.faults().captureDenied || grantedForNextLaunch_;
}

}  // namespace sim
