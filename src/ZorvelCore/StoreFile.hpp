#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/SystemLog.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/MainLoop.hpp"
#include "ZorvelCore/StoreHealth.hpp"
#include "ZorvelCore/ZorvelPaths.hpp"

namespace zorvel {

// What every store needs: where the data folder is, whom to tell, where to log, and the loop whose clock
// and timers it uses (which outlives every store).
struct StoreEnvironment {
    ZorvelPaths paths;
    std::shared_ptr<StoreHealth> health;
    std::shared_ptr<platform::SystemLog> systemLog;
    rt::MainLoop& loop;
};

// The file steps that every store shares, whatever its value type.
namespace storefile {

// The stored bytes as generic JSON when they parse as outside input and their top level is an object or an
// array.
std::optional<rt::json::Value> parseStored(std::string_view bytes);

// Objects merge key by key (keys only in the overlay are kept); anything else is the overlay, whole.
rt::json::Value deepMerge(const rt::json::Value& base, const rt::json::Value& overlay);

// The file form: pretty-printed, keys sorted, no final line feed.
std::string encodeFile(const rt::json::Value& json);

// Where an unreadable file goes: "<name>.unreadable-<seconds since 1970>", with "-2", "-3"... when an
// earlier copy of the same second already took that name.
std::filesystem::path asideName(const std::filesystem::path& url, rt::WallTime now, int attempt);

// Moves an unreadable store file aside and records it. When it cannot be moved, logs that, records the
// file as kept and returns false: the caller must not write over it.
bool setAside(const StoreEnvironment& environment, const std::filesystem::path& url);

// Before writing a store whose unreadable file was kept: true once the file is gone or moved aside now.
bool resolveKept(const StoreEnvironment& environment, const std::filesystem::path& url);

// The failure text that store health passes on to the user-visible storage state.
std::string writeFailure(const std::string& fileName, const std::exception& error);
std::string keptFailure(const std::string& fileName);

}  // namespace storefile

}  // namespace zorvel
