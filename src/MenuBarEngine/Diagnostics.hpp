#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "Platform/FileLocations.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/MainLoop.hpp"

namespace zorvel {

// The engine's own writer of its files in the data folder: JSON-line logs cut to their newest lines, and
// snapshot files replaced on every write. Every record is stamped with "at". Never fails towards its caller.
class Diagnostics {
public:
    static constexpr std::size_t keptLines = 600;

    Diagnostics(std::shared_ptr<const platform::FileLocations> locations, const rt::MainLoop& loop);

    // The data folder, created on every use.
    std::filesystem::path dir() const;

    // Adds the record as one compact line. Shares the per-file lock with every other writer of the log, so
    // the app's own event recorder never interleaves with the engine on "events.jsonl".
    void append(std::string_view file, rt::json::Value record) const noexcept;
    // Adds the records in one write of the log; a record that cannot be encoded is left out.
    void appendAll(std::string_view file, std::vector<rt::json::Value> records) const noexcept;
    // Replaces the file with the record, pretty-printed, without a final line feed.
    void write(std::string_view file, rt::json::Value record) const noexcept;

    // "last-activate.json": the click an activation made at the item's middle, or that the item never came
    // on-screen after the hidden items were revealed for it.
    void recordActivationClick(const MenuBarItemID& id, const platform::Rect& at, bool wasTucked,
                               bool menuBarCameBack) const noexcept;
    void recordActivationGaveUp(const MenuBarItemID& id) const noexcept;

    // The "at" form: ISO-8601, UTC, whole seconds.
    std::string stamp() const;

    // One published item as "diagnostics.json" lists it. A placeholder's name is its bundle identifier: its
    // title stays under "title", the key whose personal text a problem report blanks.
    static rt::json::Value itemRecord(const MenuBarItem& item);
    static rt::json::Value itemRecords(const std::vector<MenuBarItem>& items);
    // The bundle identifiers of a set of items, sorted, as "diagnostics.json" lists the unmovable ones.
    static std::vector<std::string> sortedBundleIDs(const std::set<MenuBarItemID>& ids);

private:
    std::shared_ptr<const platform::FileLocations> locations_;
    const rt::MainLoop& loop_;
};

}  // namespace zorvel
