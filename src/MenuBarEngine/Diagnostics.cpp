#include "MenuBarEngine/Diagnostics.hpp"

#include <fstream>

#include "Runtime/Date.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/Utf8.hpp"

namespace zorvel {

Diagnostics::Diagnostics(std::shared_ptr<const platform::FileLocations> locations, const rt::MainLoop& loop)
    : locations_(std::move(locations)), loop_(loop) {}

std::filesystem::path Diagnostics::dir() const {
    return platform::zorvelDataFolder(*locations_);
}

std::string Diagnostics::stamp() const {
    return rt::Date::fromWallTime(loop_.wallNow()).iso8601();
}

rt::json::Value Diagnostics::itemRecord(const MenuBarItem& item) {
    return {{"bundleID", item.id.bundleID},
            {"dormant", item.isDormant},
            {"midX", item.frame.midX()},
            {"name", item.isDormant ? item.id.bundleID : item.appName},
            {"section", rawValue(item.section)},
            {"title", item.id.title.value_or("")},
            {"width", item.frame.width()}};
}

void Diagnostics::append(std::string_view file, rt::json::Value record) const noexcept {
    try {
        record["at"] = stamp();
        const std::string line = rt::repairedUtf8(rt::json::write(record, rt::json::Style::compact));
        rt::files::appendLineKeepingNewest(dir() / file, line, keptLines);
    } catch (...) {
        // A record that cannot be encoded, or a log that cannot be written, is dropped.
    }
}

void Diagnostics::write(std::string_view file, rt::json::Value record) const noexcept {
    try {
        record["at"] = stamp();
        const std::string text = rt::json::write(record, rt::json::Style::pretty);
        std::ofstream out(dir() / file, std::ios::binary | std::ios::trunc);
        out << text;
    } catch (...) {
        // A failed snapshot leaves whatever the write left.
    }
}

}  // namespace zorvel
