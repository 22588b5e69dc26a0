#include "ZorvelUI/SetupSync.hpp"

#include "Runtime/Spawn.hpp"
#include "ZorvelCore/DeviceIdentity.hpp"
#include "ZorvelCore/UbiquitousStore.hpp"

namespace zorvel {

std::shared_ptr<SetupSync> SetupSync::make(Services services, std::weak_ptr<Host> host) {
    return std::shared_ptr<SetupSync>(new SetupSync(std::move(services), std::move(host)));
}

SetupSync::SetupSync(Services services, std::weak_ptr<Host> host)
    : services_(std::move(services)),
      host_(std::move(host)),
      cloudSync_(CloudSync::make(UbiquitousStore::system(services_.cloudStore))) {}

std::optional<std::string> SetupSync::unavailableReason() const {
    if (isAvailable()) return std::nullopt;
    if (!services_.cloudStore->identityToken()) return "Sign in to iCloud in System Settings first.";
    return "Not available in this copy of Zorvel.";
}

const std::string& SetupSync::deviceID() {
    if (!deviceID_) deviceID_ = DeviceIdentity::workOut(services_.stores, *services_.host);
    return *deviceID_;
}

void SetupSync::setNote(std::optional<std::string> note) {
    if (note_ == note) return;
    note_ = std::move(note);
    if (auto host = host_.lock()) host->cloudSyncNoteChanged();
}

SyncedBundle SetupSync::localBundle(rt::Date stamp) {
    auto host = host_.lock();
    Setup setup = host ? host->syncedSetup() : Setup{};
    return SyncedBundle(stamp, deviceID(), DeviceIdentity::deviceName(*services_.host), std::move(setup.settings),
                        std::move(setup.layout), std::move(setup.profiles), std::move(setup.triggers));
}

void SetupSync::start() {
    auto host = host_.lock();
    if (!host || !isOn(*host)) return;
    cloudSync_->onRemoteChange = [weak = weak_from_this()](const SyncedBundle& bundle) {
        if (auto self = weak.lock()) rt::spawn(self->services_.stores.loop, adoptTask(self, bundle));
    };
    cloudSync_->onNewerRemote = [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->setNote(std::string(CloudSync::newerNote));
    };
    cloudSync_->start();
    reconcile();
}

void SetupSync::reconcile() { rt::spawn(services_.stores.loop, mergeRemoteThenPush(shared_from_this())); }

rt::Task<void> SetupSync::mergeRemoteThenPush(std::shared_ptr<SetupSync> self) {
    auto remote = self->cloudSync_->read();
    switch (remote.kind) {
        case CloudSync::Remote::Kind::bundle: co_await self->adopt(std::move(*remote.bundle)); break;
        case CloudSync::Remote::Kind::absent: self->push(); break;
        case CloudSync::Remote::Kind::newer:
            self->setNote(std::string(CloudSync::newerNote));
            self->services_.stores.health->events().record("sync-newer-remote");
            break;
    }
}

rt::Task<void> SetupSync::adoptTask(std::shared_ptr<SetupSync> self, SyncedBundle remote) {
    co_await self->adopt(std::move(remote));
}

void SetupSync::localChange() {
    // While a synced setup is taken in, its writes are no change of this Mac's own; it pushes once at the end.
    if (adopting_) return;
    localChangeAt_ = now();
    push();
}

void SetupSync::push() {
    auto host = host_.lock();
    if (!host || !isOn(*host)) return;
    rt::spawn(services_.stores.loop, [](std::shared_ptr<SetupSync> self) -> rt::Task<void> {
        // The bundle as it is when the push runs, so quick changes in a row push the last of them.
        auto result = self->cloudSync_->push(self->localBundle(self->now()));
        if (result == CloudSync::PushResult::refusedNewer) self->setNote(std::string(CloudSync::newerNote));
        co_return;
    }(shared_from_this()));
}

rt::Task<void> SetupSync::adopt(SyncedBundle remote) {
    auto self = shared_from_this();
    auto host = self->host_.lock();
    if (!host) co_return;
    if (remote.deviceID == self->deviceID()) co_return;  // this Mac's own write, reported back
    if (host->isImporting()) co_return;

    // This Mac's side carries the time of its last change here, not the time of the merge, so a setup changed
    // on another Mac since then is taken; taking it is no change of this Mac's own.
    const SyncedBundle merged = self->localBundle(self->localChangeAt_).merging(remote);
    self->adopting_ = true;
    const bool layoutTaken = co_await host->takeSyncedSetup(merged);
    self->adopting_ = false;
    if (!layoutTaken) {
        self->services_.stores.health->events().record("cloud-adopt-layout-failed");
        self->setNote("Updated from " + remote.deviceName + ", but the menu bar did not follow.");
    }

    host->applySetupToSystem(merged.settings.iconSpacing);
    // One push of the whole merged setup, once the layout store holds the merged layout too.
    self->push();
    if (layoutTaken) self->setNote("Updated from " + remote.deviceName + ".");
}

}  // namespace zorvel
