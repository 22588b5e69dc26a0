#include "SimDesktop/FolderListing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <utility>

#include "Sim/FilePanels.hpp"

namespace simdesktop {

namespace {

namespace fs = std::filesystem;

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string kindOf(const std::string& name) {
    static constexpr std::array<std::pair<const char*, const char*>, 7> kinds{{{".json", "JSON"},
                                                                               {".txt", "Plain Text"},
                                                                               {".log", "Log File"},
                                                                               {".png", "PNG image"},
                                                                               {".zip", "ZIP archive"},
                                                                               {".pdf", "PDF document"},
                                                                               {".plist", "Property List"}}};
    const auto extension = lower(fs::path(name).extension().string());
    for (const auto& [suffix, kind] : kinds)
        if (extension == suffix) return kind;
    return "Document";
}

std::optional<rt::Date> modifiedAt(const fs::path& path) {
    std::error_code error;
    const auto written = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    return rt::Date::fromWallTime(std::chrono::time_point_cast<rt::Duration>(std::chrono::file_clock::to_sys(written)));
}

}  // namespace

std::vector<FolderEntry> listFolder(const fs::path& folder, const std::vector<std::string>& allowed) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        FolderEntry entry;
        entry.path = it->path();
        entry.name = entry.path.filename().string();
        if (entry.name.starts_with('.')) continue;
        std::error_code ignored;
        const bool directory = it->is_directory(ignored);
        if (directory && sim::hasExtension(entry.name, {"app"})) {
            entry.type = FolderEntry::Type::application;
            entry.kind = "Application";
        } else if (directory) {
            entry.type = FolderEntry::Type::folder;
            entry.kind = "Folder";
        } else {
            entry.kind = kindOf(entry.name);
            if (auto size = it->file_size(ignored); !ignored) entry.size = size;
        }
        entry.modified = modifiedAt(entry.path);
        entry.choosable = entry.type != FolderEntry::Type::folder && (allowed.empty() || sim::hasExtension(entry.name, allowed));
        entries.push_back(std::move(entry));
    }
    std::ranges::sort(entries, [](const FolderEntry& a, const FolderEntry& b) {
        return std::pair(lower(a.name), a.name) < std::pair(lower(b.name), b.name);
    });
    return entries;
}

std::string finderSize(std::uintmax_t bytes) {
    if (bytes == 0) return "Zero bytes";
    if (bytes < 1000) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    static constexpr std::array<const char*, 4> units{"KB", "MB", "GB", "TB"};
    double value = double(bytes);
    std::size_t unit = 0;
    for (value /= 1000; value >= 999.5 && unit + 1 < units.size(); value /= 1000) ++unit;
    // Whole kilobytes; a tenth from megabytes on while below a hundred, as the Finder writes them.
    const double tenths = std::round(value * 10) / 10;
    char text[32];
    if (unit == 0 || value >= 100 || tenths == std::round(tenths))
        std::snprintf(text, sizeof text, "%.0f %s", std::round(value), units[unit]);
    else
        std::snprintf(text, sizeof text, "%.1f %s", tenths, units[unit]);
    return text;
}

}  // namespace simdesktop
