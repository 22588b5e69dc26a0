#include "ZorvelCore/AppEvents.hpp"

#include "Platform/ApplicationBundlePath.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/Files.hpp"

namespace zorvel {

AppEvents::AppEvents(ZorvelPaths paths, const std::filesystem::path& mainBundle, WallClock clock)
    : paths_(std::move(paths)), enabled_(platform::isApplicationBundle(mainBundle)), clock_(std::move(clock)) {}

std::string AppEvents::line(std::string_view kind, rt::json::Value fields, rt::WallTime at) {
    if (!fields.is_object()) fields = rt::json::Value::object();
    fields["kind"] = std::string(kind);
    fields["at"] = rt::Date::fromWallTime(at).iso8601();
    return rt::json::write(fields, rt::json::Style::compact);
}

void AppEvents::record(std::string_view kind, rt::json::Value fields) const noexcept {
    if (!enabled_) return;
    try {
        const std::string text = line(kind, std::move(fields), clock_());
        rt::files::appendLineKeepingNewest(paths_.file(fileName), text, keptLines);
    } catch (...) {
        // A record that cannot be written is dropped: the log must never disturb what it records.
    }
}

}  // namespace zorvel
