#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZorvelCore/JsonCoding.hpp"
#include "ZorvelCore/WallClock.hpp"
#include "ZorvelCore/ZorvelPaths.hpp"

namespace zorvel {

// Time-stamped copies of a part of the setup in the "backups" folder, "<label>-yyyyMMdd-HHmmss-SSS.json"
// (UTC), in the store files' form. Every failure is silent: the operation that asked for a backup goes on.
class Backups {
public:
    Backups(ZorvelPaths paths, WallClock clock) : paths_(std::move(paths)), clock_(std::move(clock)) {}

    // Writes one backup, then keeps only the label's newest `keep` files. None when nothing was written.
    template <typename T>
    std::optional<std::filesystem::path> snapshot(const T& value, std::string_view label,
                                                  std::size_t keep) const {
        std::string bytes;
        try {
            bytes = encodedFile(encodeJson(value, DateForm::referenceSeconds));
        } catch (const std::exception&) {
            return std::nullopt;
        }
        return write(bytes, label, keep);
    }

    // The newest backup of the label; none when there is none or it does not decode (older ones are not
    // tried).
    template <typename T>
    std::optional<T> latest(std::string_view label) const {
        auto bytes = newestBytes(label);
        if (!bytes) return std::nullopt;
        try {
            return decodeJson<T>(rt::json::parse(*bytes), DateForm::referenceSeconds);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    // "yyyyMMdd-HHmmss-SSS" in UTC.
    static std::string stamp(rt::WallTime at);

    // The label's backup files, oldest first (by name, which sorts by stamp).
    std::vector<std::filesystem::path> files(std::string_view label) const;

private:
    static std::string encodedFile(const rt::json::Value& json);
    std::optional<std::filesystem::path> write(const std::string& bytes, std::string_view label,
                                               std::size_t keep) const;
    std::optional<std::string> newestBytes(std::string_view label) const;
    void prune(std::string_view label, std::size_t keep) const;

    ZorvelPaths paths_;
    WallClock clock_;
};

}  // namespace zorvel
