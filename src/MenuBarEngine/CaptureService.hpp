#pragma once

#include <map>
#include <memory>

#include "MenuBarEngine/MenuBarItemID.hpp"
#include "Platform/Image.hpp"
#include "Platform/ScreenCapture.hpp"
#include "Runtime/Task.hpp"

namespace zorvel {

// Pictures of single menu bar items, newest per item, trimmed to the glyph they show. An item is taken from
// its own status-item window where one lies at its position; an item with no such picture and none cached is
// cut out of a picture of the whole display. Every failure only means fewer pictures.
class CaptureService {
public:
    using Frames = std::map<MenuBarItemID, platform::Rect>;  // global display space

    explicit CaptureService(std::shared_ptr<platform::ScreenCapture> capture);

    // Captures what it can of the given items into the cache. Never fails.
    rt::Task<void> captureVisible(Frames frames);

    const std::map<MenuBarItemID, platform::ImageRef>& cache() const { return cache_; }
    void clearCache() { cache_.clear(); }

    // Crops a picture to the pixels that differ from its corners' average, with a margin of 4 pixels.
    static platform::ImageRef trimmedToGlyph(platform::ImageRef image);
    // Whether a sparse grid of samples is of one colour (within 14 in each colour byte).
    static bool looksBlank(const platform::Image& image);

private:
    rt::Task<void> captureByDisplayCrop(Frames frames, platform::ShareableContent content);

    std::shared_ptr<platform::ScreenCapture> capture_;
    std::map<MenuBarItemID, platform::ImageRef> cache_;
};

}  // namespace zorvel
