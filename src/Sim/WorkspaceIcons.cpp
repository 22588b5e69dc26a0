#include "Sim/WorkspaceIcons.hpp"

#include "Platform/PngCodec.hpp"
#include "Runtime/FalseWarnings.hpp"
#include "Runtime/Files.hpp"
#include "Sim/Canvas.hpp"

namespace sim {

namespace {

// A 64 x 64 picture: a frame of one colour around a square of another, so the two generic icons differ.
platform::ImageRef framedSquare(std::uint32_t frame, std::uint32_t inside) {
    Canvas canvas(64, 64, frame);
    canvas.fill(12, 12, 40, 40, inside);
    return canvas.image();
}

bool isApplicationType(std::string_view typeIdentifier) {
    return typeIdentifier == "com.apple.application-bundle" || typeIdentifier == "com.apple.application";
}

}  // namespace

platform::ImageRef WorkspaceIcons::genericApplicationIcon() {
    return framedSquare(0x8090A0FF, 0xD0D8E0FF);
}

platform::ImageRef WorkspaceIcons::genericDocumentIcon() {
    return framedSquare(0xF0F0F0FF, 0xFFFFFFFF);
}

void WorkspaceIcons::setFileIcon(const std::filesystem::path& path, platform::ImageRef icon) {
    fileIcons_.insert_or_assign(path, std::move(icon));
    std::error_code absent;
    const auto written = std::filesystem::last_write_time(path, absent);
    if (!absent) std::filesystem::last_write_time(path, written + std::chrono::seconds(1), absent);
}

platform::ImageRef WorkspaceIcons::iconForFile(const std::filesystem::path& path) const {
    if (auto it = fileIcons_.find(path); it != fileIcons_.end()) return it->second;
    return path.extension() == ".app" ? genericApplicationIcon() : genericDocumentIcon();
}

platform::ImageRef WorkspaceIcons::iconForFileType(std::string_view typeIdentifier) const {
    return isApplicationType(typeIdentifier) ? genericApplicationIcon() : genericDocumentIcon();
}

platform::ImageRef WorkspaceIcons::iconForContentType(std::string_view typeIdentifier) const {
    return iconForFileType(typeIdentifier);
}

platform::ImageRef WorkspaceIcons::imageAt(const std::filesystem::path& file) const {
    auto bytes = rt::files::read(file);
    auto decoded = bytes ? platform::decodePng(*bytes) : nullptr;
    if (!decoded) return nullptr;
    // As the system's loader does: a file named "…@2x" holds two pixels a point.
    const std::string stem = file.stem().string();
    for (int scale : {2, 3}) {
        // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
        RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
        if (!stem.ends_with("@" + std::to_string(scale) + "x")) continue;
        RT_GCC_FALSE_WARNING_ON
        auto image = std::make_shared<platform::Image>(*decoded);
        image->scale = scale;
        return image;
    }
    return decoded;
}

}  // namespace sim
