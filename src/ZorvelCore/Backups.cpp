#include "ZorvelCore/Backups.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Runtime/Date.hpp"
#include "Runtime/Files.hpp"
#include "ZorvelCore/StoreFile.hpp"

namespace zorvel {

namespace fs = std::filesystem;

std::string Backups::stamp(rt::WallTime at) {
    const auto whole = std::chrono::floor<std::chrono::seconds>(at);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(at - whole).count();
    // "2026-01-01T09:00:00Z" -> "20260101-090000"
    const std::string iso =
        rt::Date::fromUnix(static_cast<double>(whole.time_since_epoch().count())).iso8601();
    std::string text;
    for (std::size_t i = 0; i < iso.size() && text.size() < 15; ++i) {
        const char c = iso[i];
        if (c >= '0' && c <= '9') text += c;
        if (c == 'T') text += '-';
    }
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, "-%03d", static_cast<int>(millis));
    return text + fraction;
}

std::string Backups::encodedFile(const rt::json::Value& json) {
    return storefile::encodeFile(json);
}

std::optional<fs::path> Backups::write(const std::string& bytes, std::string_view label,
                                       std::size_t keep) const {
    const fs::path file = paths_.backups() / (std::string(label) + "-" + stamp(clock_()) + ".json");
    try {
        rt::files::writeAtomically(file, bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    prune(label, keep);
    return file;
}

std::vector<fs::path> Backups::files(std::string_view label) const {
    const std::string prefix = std::string(label) + "-";
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(paths_.backups(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        const std::string name = entry.filename().string();
        if (name.starts_with(prefix) && entry.extension() == ".json") found.push_back(entry);
    }
    std::stable_sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    return found;
}

std::optional<std::string> Backups::newestBytes(std::string_view label) const {
    const auto all = files(label);
    if (all.empty()) return std::nullopt;
    return rt::files::read(all.back());
}

void Backups::prune(std::string_view label, std::size_t keep) const {
    const auto all = files(label);
    if (all.size() <= keep) return;
    for (std::size_t i = 0; i < all.size() - keep; ++i) {
        std::error_code ignored;
        fs::remove(all[i], ignored);
    }
}

}  // namespace zorvel
