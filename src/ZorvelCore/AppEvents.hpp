#pragma once

#include <filesystem>
#include <string_view>

#include "Runtime/Json.hpp"
#include "ZorvelCore/WallClock.hpp"
#include "ZorvelCore/ZorvelPaths.hpp"

namespace zorvel {

// The event log "events.jsonl": one compact JSON line a record ({"at": ISO-8601 UTC, "kind": ..., fields...},
// keys sorted), newest 600 lines kept. Written only when the program runs from an application bundle, so
// command-line and test builds leave the log alone. Never fails towards its caller.
class AppEvents {
public:
    static constexpr std::size_t keptLines = 600;
    static constexpr std::string_view fileName = "events.jsonl";

    // `mainBundle` is the running program's bundle location; records are written only when it ends in ".app".
    AppEvents(ZorvelPaths paths, const std::filesystem::path& mainBundle, WallClock clock);
    AppEvents(ZorvelPaths paths, const std::filesystem::path& mainBundle, const rt::MainLoop& loop)
        : AppEvents(std::move(paths), mainBundle, clockOf(loop)) {}

    // `fields` is a JSON object (anything else counts as no fields); "kind" and "at" replace the caller's.
    void record(std::string_view kind, rt::json::Value fields = rt::json::Value::object()) const noexcept;

    // The one line form ("at" and "kind" set, keys sorted, compact), for logs of the same form (the rule
    // log). Throws rt::json::EncodingError for a value that cannot be written.
    static std::string line(std::string_view kind, rt::json::Value fields, rt::WallTime at);

private:
    ZorvelPaths paths_;
    bool enabled_;
    WallClock clock_;
};

}  // namespace zorvel
