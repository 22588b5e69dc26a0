#include "ZorvelCore/StoreFile.hpp"

#include <filesystem>
#include <system_error>

#include "Runtime/FalseWarnings.hpp"
#include "Runtime/Files.hpp"
#include "ZorvelCore/JsonCoding.hpp"

namespace zorvel::storefile {

namespace fs = std::filesystem;

namespace {

constexpr int asideAttempts = 50;

std::string describe(const std::exception& error) {
    if (auto* fsError = dynamic_cast<const fs::filesystem_error*>(&error)) return fsError->code().message();
    return error.what();
}

}  // namespace

std::optional<rt::json::Value> parseStored(std::string_view bytes) {
    rt::json::Value json;
    try {
        json = parseOutsideInput(bytes);
    } catch (const rt::json::DecodeError&) {
        return std::nullopt;
    }
    if (!(json.is_object() || json.is_array())) return std::nullopt;
    return json;
}

rt::json::Value deepMerge(const rt::json::Value& base, const rt::json::Value& overlay) {
    if (!base.is_object() || !overlay.is_object()) return overlay;
    rt::json::Value result = base;
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        auto existing = base.find(it.key());
        result[it.key()] = existing == base.end() ? it.value() : deepMerge(*existing, it.value());
    }
    return result;
}

std::string encodeFile(const rt::json::Value& json) {
    return rt::json::write(json, rt::json::Style::pretty);
}

fs::path asideName(const fs::path& url, rt::WallTime now, int attempt) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
    std::string name = url.filename().string() + ".unreadable-" + std::to_string(seconds);
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    if (attempt > 1) name += "-" + std::to_string(attempt);
    RT_GCC_FALSE_WARNING_ON
    return url.parent_path() / name;
}

bool setAside(const StoreEnvironment& environment, const fs::path& url) {
    const std::string fileName = url.filename().string();
    const rt::WallTime now = environment.loop.wallNow();
    std::string problem;
    for (int attempt = 1; attempt <= asideAttempts; ++attempt) {
        const fs::path aside = asideName(url, now, attempt);
        try {
            rt::files::moveWithoutReplacing(url, aside);
            environment.health->noteRecovered(fileName, aside);
            return true;
        } catch (const fs::filesystem_error& e) {
            problem = e.code().message();
            if (e.code() != std::errc::file_exists) break;
        }
    }
    environment.systemLog->write("Zorvel: could not read " + fileName + " or move it aside: " + problem);
    environment.health->noteKeptUnreadable(fileName, problem);
    return false;
}

bool resolveKept(const StoreEnvironment& environment, const fs::path& url) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(url, ec))) {
        environment.health->noteKeptResolved(url.filename().string());
        return true;
    }
    return setAside(environment, url);
}

std::string writeFailure(const std::string& fileName, const std::exception& error) {
    return "The file \u201c" + fileName + "\u201d couldn\u2019t be saved: " + describe(error) + ".";
}

std::string keptFailure(const std::string& fileName) {
    return "The file \u201c" + fileName +
           "\u201d couldn\u2019t be read or moved aside, so it is kept as it is and not overwritten.";
}

}  // namespace zorvel::storefile
