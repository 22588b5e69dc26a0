#include "ZorvelCore/CloudSync.hpp"

#include "Runtime/SpawnFor.hpp"

namespace zorvel {

std::shared_ptr<CloudSync> CloudSync::make(UbiquitousStore store) {
    return std::shared_ptr<CloudSync>(new CloudSync(std::move(store)));
}

CloudSync::~CloudSync() {
    stop();
}

CloudSync::Remote CloudSync::read() const {
    if (!store_.isAvailable) return Remote::absent();
    auto bytes = store_.data(key);
    if (!bytes) return Remote::absent();
    try {
        SyncedBundle bundle = SyncedBundle::decode(*bytes);
        if (bundle.format != SyncedBundle::currentFormat) return Remote::newer();
        return Remote::of(std::move(bundle));
    } catch (const std::exception&) {
        // Whatever this version cannot read counts as written by a newer one.
        return Remote::newer();
    }
}

CloudSync::PushResult CloudSync::push(const SyncedBundle& bundle) {
    if (!store_.isAvailable) return PushResult::unavailable;
    const Remote remote = read();
    if (remote.kind == Remote::Kind::newer) return PushResult::refusedNewer;
    if (remote.kind == Remote::Kind::bundle && remote.bundle->contentEquals(bundle))
        return PushResult::unchanged;
    std::string bytes;
    try {
        bytes = bundle.encoded();
    } catch (const std::exception&) {
        return PushResult::unavailable;
    }
    store_.set(std::move(bytes), key);
    store_.synchronize();
    return PushResult::written;
}

std::optional<SyncedBundle> CloudSync::pull() const {
    Remote remote = read();
    return remote.bundle;
}

void CloudSync::clearRemote() {
    if (!store_.isAvailable) return;
    store_.removeObject(key);
    store_.synchronize();
}

void CloudSync::start() {
    if (!store_.isAvailable || observing_) return;
    observing_ = true;
    if (store_.underlying) {
        observer_ = store_.underlying->addExternalChangeObserver(
            rt::callbackFor(weak_from_this(), &CloudSync::handleOutsideChange));
    }
    store_.synchronize();
}

void CloudSync::stop() {
    if (!observing_) return;
    observing_ = false;
    if (observer_ && store_.underlying) store_.underlying->removeExternalChangeObserver(*observer_);
    observer_.reset();
}

void CloudSync::handleOutsideChange() {
    Remote remote = read();
    switch (remote.kind) {
        case Remote::Kind::bundle:
            if (onRemoteChange) onRemoteChange(*remote.bundle);
            break;
        case Remote::Kind::newer:
            if (onNewerRemote) onNewerRemote();
            break;
        case Remote::Kind::absent:
            break;
    }
}

}  // namespace zorvel
