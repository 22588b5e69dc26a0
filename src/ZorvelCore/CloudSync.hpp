#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "ZorvelCore/SyncedBundle.hpp"
#include "ZorvelCore/UbiquitousStore.hpp"

namespace zorvel {

// Keeps one sync bundle under one key of the key-value store: reads and classifies what the store holds,
// pushes unless the store already holds the same setup or something this version cannot read, and watches
// for changes that other Macs make. Main thread.
class CloudSync : public std::enable_shared_from_this<CloudSync> {
public:
    static constexpr std::string_view key = "zorvel.settings.v1";
    static constexpr std::string_view newerNote =
        "Another Mac is running a newer Zorvel. Update Zorvel on this Mac to keep syncing.";

    // What the store holds.
    struct Remote {
        enum class Kind {
            bundle,  // a bundle this version reads
            absent,  // nothing under the key, or the store is not available
            newer,   // something under the key that this version cannot read
        };
        Kind kind = Kind::absent;
        std::optional<SyncedBundle> bundle;

        static Remote absent() { return {Kind::absent, std::nullopt}; }
        static Remote newer() { return {Kind::newer, std::nullopt}; }
        static Remote of(SyncedBundle bundle) { return {Kind::bundle, std::move(bundle)}; }
        friend bool operator==(const Remote&, const Remote&) = default;
    };

    enum class PushResult { written, unchanged, refusedNewer, unavailable };

    static std::shared_ptr<CloudSync> make(UbiquitousStore store);
    ~CloudSync();
    CloudSync(const CloudSync&) = delete;
    CloudSync& operator=(const CloudSync&) = delete;

    bool isAvailable() const { return store_.isAvailable; }
    bool isObserving() const { return observing_; }

    Remote read() const;
    PushResult push(const SyncedBundle& bundle);
    std::optional<SyncedBundle> pull() const;
    void clearRemote();

    // Idempotent; watches the store's outside changes until stop().
    void start();
    void stop();

    // Told of the readable bundle found after an outside change.
    std::function<void(const SyncedBundle&)> onRemoteChange;
    // Told that the store now holds something this version cannot read.
    std::function<void()> onNewerRemote;

private:
    explicit CloudSync(UbiquitousStore store) : store_(std::move(store)) {}
    void handleOutsideChange();

    UbiquitousStore store_;
    bool observing_ = false;
    std::optional<platform::CloudKeyValueStore::ObserverId> observer_;
};

}  // namespace zorvel
