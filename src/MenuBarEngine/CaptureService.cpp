#include "MenuBarEngine/CaptureService.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace zorvel {

namespace {

constexpr double statusWindowMaxHeight = 44;
constexpr double statusWindowMaxWidth = 600;

using Pixel = std::array<int, 4>;

// Four zero bytes for a pixel that lies beyond the data.
Pixel pixelAt(const platform::Image& image, std::size_t offset) {
    if (offset + 4 > image.rgba.size()) return {0, 0, 0, 0};
    return {image.rgba[offset], image.rgba[offset + 1], image.rgba[offset + 2], image.rgba[offset + 3]};
}

std::size_t offsetOf(const platform::Image& image, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4 +
           static_cast<std::size_t>(x) * 4;
}

bool isStatusWindow(const platform::ShareableWindow& window) {
    return window.windowLayer == platform::statusWindowLayer &&
           window.frame.height() <= statusWindowMaxHeight && window.frame.width() <= statusWindowMaxWidth;
}

platform::Point middleOf(const platform::Rect& frame) {
    return {frame.midX(), frame.midY()};
}

bool holdsPixels(const platform::Image& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() >=
               static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

}  // namespace

CaptureService::CaptureService(std::shared_ptr<platform::ScreenCapture> capture)
    : capture_(std::move(capture)) {}

rt::Task<void> CaptureService::captureVisible(Frames frames) {
    std::erase_if(frames,
                  [](const auto& entry) { return !(entry.second.width() > 0 && entry.second.midX() > 0); });
    if (frames.empty()) co_return;

    std::optional<platform::ShareableContent> content;
    try {
        content = co_await capture_->shareableContent(false, true);
    } catch (const platform::CaptureError&) {
        co_return;
    }
    std::vector<platform::ShareableWindow> statusWindows;
    for (const auto& window : content->windows)
        if (isStatusWindow(window)) statusWindows.push_back(window);

    Frames missed;
    for (const auto& [id, frame] : frames) {
        auto window = std::ranges::find_if(statusWindows,
                                           [&](const auto& w) { return w.frame.contains(middleOf(frame)); });
        if (window == statusWindows.end()) {
            missed.emplace(id, frame);
            continue;
        }
        platform::StreamConfiguration configuration;
        configuration.width = static_cast<int>(std::trunc(window->frame.width())) * 2;
        configuration.height = static_cast<int>(std::trunc(window->frame.height())) * 2;
        configuration.showsCursor = false;
        configuration.backgroundColor = 0;
        configuration.ignoreShadowsSingleWindow = true;
        platform::ImageRef picture;
        try {
            picture =
                co_await capture_->captureImage(platform::ContentFilter::window(*window), configuration);
        } catch (const platform::CaptureError&) {
        }
        if (picture) {
            cache_[id] = trimmedToGlyph(picture);
        } else {
            missed.emplace(id, frame);
        }
    }
    std::erase_if(missed, [&](const auto& entry) { return cache_.contains(entry.first); });
    if (!missed.empty()) co_await captureByDisplayCrop(std::move(missed), std::move(*content));
}

rt::Task<void> CaptureService::captureByDisplayCrop(Frames frames, platform::ShareableContent content) {
    for (const auto& display : content.displays) {
        const auto rect =
            platform::Rect{display.frame.origin, {double(display.width), double(display.height)}};
        Frames selected;
        for (const auto& [id, frame] : frames)
            if (rect.contains(middleOf(frame))) selected.emplace(id, frame);
        if (selected.empty()) continue;

        platform::StreamConfiguration configuration;
        configuration.width = display.width * 2;
        configuration.height = display.height * 2;
        configuration.showsCursor = false;
        platform::ImageRef picture;
        try {
            picture =
                co_await capture_->captureImage(platform::ContentFilter::display(display), configuration);
        } catch (const platform::CaptureError&) {
        }
        if (!picture || rect.width() <= 0 || rect.height() <= 0) continue;
        const double sx = picture->width / rect.width();
        const double sy = picture->height / rect.height();
        for (const auto& [id, frame] : selected) {
            // Expanded outward to whole pixels.
            const double left = std::floor(sx * (frame.minX() - rect.minX()));
            const double top = std::floor(sy * (frame.minY() - rect.minY()));
            const double right = std::ceil(sx * (frame.maxX() - rect.minX()));
            const double bottom = std::ceil(sy * (frame.maxY() - rect.minY()));
            auto cut = picture->cropped(static_cast<int>(left), static_cast<int>(top),
                                        static_cast<int>(right - left), static_cast<int>(bottom - top));
            if (!cut || looksBlank(*cut)) continue;
            cache_[id] = trimmedToGlyph(cut);
        }
    }
}

platform::ImageRef CaptureService::trimmedToGlyph(platform::ImageRef image) {
    if (!image || image->width < 5 || image->height < 5 || !holdsPixels(*image)) return image;
    const int w = image->width;
    const int h = image->height;
    const std::array<Pixel, 4> corners{
        pixelAt(*image, offsetOf(*image, 0, 0)), pixelAt(*image, offsetOf(*image, w - 1, 0)),
        pixelAt(*image, offsetOf(*image, 0, h - 1)), pixelAt(*image, offsetOf(*image, w - 1, h - 1))};
    Pixel background{};
    for (int b = 0; b < 4; ++b)
        background[b] = (corners[0][b] + corners[1][b] + corners[2][b] + corners[3][b]) / 4;

    int minX = std::numeric_limits<int>::max(), minY = minX, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Pixel p = pixelAt(*image, offsetOf(*image, x, y));
            bool glyph = false;
            for (int b = 0; b < 4; ++b) glyph = glyph || std::abs(p[b] - background[b]) > 20;
            if (!glyph) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return image;
    const int left = std::max(minX - 4, 0);
    const int right = std::min(maxX + 5, w);
    const int top = std::max(minY - 4, 0);
    const int bottom = std::min(maxY + 5, h);
    auto cut = image->cropped(left, top, right - left, bottom - top);
    return cut ? cut : image;
}

bool CaptureService::looksBlank(const platform::Image& image) {
    if (image.height < 1) return true;
    const int rowStep = image.height > 5 ? image.height / 6 : 1;
    const int columnStep = image.width > 9 ? image.width / 10 : 1;
    std::optional<Pixel> reference;
    for (int y = 0; y < image.height; y += rowStep) {
        for (int x = 0; x < image.width; x += columnStep) {
            const std::size_t offset = offsetOf(image, x, y);
            if (offset + 3 > image.rgba.size()) continue;
            const Pixel p = pixelAt(image, offset);
            if (!reference) {
                reference = p;
                continue;
            }
            for (int b = 0; b < 3; ++b)
                if (std::abs(p[b] - (*reference)[b]) >= 15) return false;
        }
    }
    return true;
}

}  // namespace zorvel
