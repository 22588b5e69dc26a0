#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/MainLoop.hpp"

namespace sim {

class CloudKeyValueStore;

// A value in the key-value store: bytes, or a value of another kind (text, a number) that a bytes reader
// does not see.
struct CloudValue {
    std::string bytes;
    bool isData = true;
    friend bool operator==(const CloudValue&, const CloudValue&) = default;
};

// One iCloud account's key-value contents, shared by every simulated Mac signed in to it. A Mac's write
// lands here at once and reaches the other Macs after the propagation delay; the latest write wins, so
// every Mac ends up with the same contents.
class Cloud : public std::enable_shared_from_this<Cloud> {
public:
    static std::shared_ptr<Cloud> create(rt::MainLoop& loop, rt::Duration propagationDelay = rt::seconds(3));

    // What iCloud holds under the key now.
    std::optional<CloudValue> value(const std::string& key) const;
    // A write from a device that is not one of the simulated Macs (another version of the app elsewhere);
    // every signed-in Mac receives it.
    void writeFromElsewhere(const std::string& key, std::optional<CloudValue> value);
    // What the account held before the Macs started: the cloud and every Mac signed in to it hold it at once,
    // as Macs in step do, and nobody is notified.
    void seed(const std::string& key, CloudValue value);

private:
    friend class CloudKeyValueStore;
    using MacId = std::uint64_t;

    Cloud(rt::MainLoop& loop, rt::Duration delay) : loop_(loop), delay_(delay) {}

    MacId attach(std::weak_ptr<CloudKeyValueStore> mac);
    void accept(MacId writer, const std::string& key, std::optional<CloudValue> value);
    // Brings every signed-in Mac but `except` in step for `key` after the delay.
    void scheduleDelivery(std::optional<MacId> except, std::vector<std::string> keys);
    std::vector<std::string> keys() const;

    rt::MainLoop& loop_;
    rt::Duration delay_;
    std::map<std::string, CloudValue> contents_;
    std::map<MacId, std::weak_ptr<CloudKeyValueStore>> macs_;
    MacId nextMac_ = 1;
};

}  // namespace sim
