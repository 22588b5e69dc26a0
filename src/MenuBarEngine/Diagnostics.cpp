#include "MenuBarEngine/Diagnostics.hpp"

#include <algorithm>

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

void Diagnostics::recordActivationClick(const MenuBarItemID& id, const platform::Rect& at, bool wasTucked,
                                        bool menuBarCameBack) const noexcept {
    write("last-activate.json", {{"kind", "activate"},
                                 {"item", id.bundleID},
                                 {"outcome", "clicked"},
                                 {"wasTucked", wasTucked},
                                 {"menuBarCameBack", menuBarCameBack},
                                 {"x", at.midX()},
                                 {"y", at.midY()}});
}

void Diagnostics::recordActivationGaveUp(const MenuBarItemID& id) const noexcept {
    write("last-activate.json",
          {{"kind", "activate"}, {"item", id.bundleID}, {"outcome", "item never came on-screen"}, {"wasTucked", true}});
}

rt::json::Value Diagnostics::itemRecords(const std::vector<MenuBarItem>& items) {
    auto records = rt::json::Value::array();
    for (const auto& item : items) records.push_back(itemRecord(item));
    return records;
}

std::vector<std::string> Diagnostics::sortedBundleIDs(const std::set<MenuBarItemID>& ids) {
    std::vector<std::string> bundleIDs;
    for (const auto& id : ids) bundleIDs.push_back(id.bundleID);
    std::ranges::sort(bundleIDs);
    return bundleIDs;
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
    std::vector<rt::json::Value> records;
    records.push_back(std::move(record));
    appendAll(file, std::move(records));
}

void Diagnostics::appendAll(std::string_view file, std::vector<rt::json::Value> records) const noexcept {
    std::vector<std::string> lines;
    try {
        const auto at = stamp();
        for (auto& record : records) {
            try {
                record["at"] = at;
                lines.push_back(rt::repairedUtf8(rt::json::write(record, rt::json::Style::compact)));
            } catch (...) {
                // A record that cannot be encoded is dropped; the others still go.
            }
        }
        rt::files::appendLinesKeepingNewest(dir() / file, lines, keptLines);
    } catch (...) {
        // A log that cannot be written loses the records.
    }
}

void Diagnostics::write(std::string_view file, rt::json::Value record) const noexcept {
    try {
        record["at"] = stamp();
        // Written over the last snapshot, not as a new file: replacing a file frees its disk blocks, which on a
        // disk mounted with "discard" puts each 30 s scan to sleep on the device. The engine writes and a report
        // reads it on the main thread, so nobody sees a half-written one.
        rt::files::overwriteInPlace(dir() / file, rt::json::write(record, rt::json::Style::pretty));
    } catch (...) {
        // A failed snapshot leaves whatever the write left.
    }
}

}  // namespace zorvel
