#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ZorvelCore/AppEvents.hpp"

namespace zorvel {

// What happened to the store files in this run, for the whole process: files set aside as unreadable,
// files kept in place because they could be neither read nor moved aside, files loaded from disk, and the
// listener told of every write. Any thread; the listener is called outside the lock, on the writer's thread.
class StoreHealth {
public:
    struct Recovered {
        std::string fileName;
        std::filesystem::path aside;
        friend bool operator==(const Recovered&, const Recovered&) = default;
    };
    // (file name, failure description or none on success)
    using WriteListener = std::function<void(const std::string&, const std::optional<std::string>&)>;

    explicit StoreHealth(AppEvents events) : events_(std::move(events)) {}

    std::vector<Recovered> recovered() const;
    std::set<std::string> loadedFromDisk() const;
    // Unreadable files that could not be moved aside: their stores leave them alone and do not write.
    std::set<std::string> keptUnreadable() const;

    void setWriteListener(WriteListener listener);

    void noteRecovered(const std::string& fileName, const std::filesystem::path& aside);
    void noteLoaded(const std::string& fileName);
    void noteKeptUnreadable(const std::string& fileName, const std::string& problem);
    void noteKeptResolved(const std::string& fileName);
    void noteWrite(const std::string& fileName, const std::optional<std::string>& failure);

    const AppEvents& events() const { return events_; }

private:
    AppEvents events_;
    mutable std::mutex mutex_;
    std::vector<Recovered> recovered_;
    std::set<std::string> loaded_;
    std::set<std::string> kept_;
    WriteListener listener_;
};

}  // namespace zorvel
