#include "ZorvelUI/SetupSync.hpp"

#include <cmath>

#include "Platform/UnexpectedError.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/SpawnFor.hpp"
#include "ZorvelCore/DeviceIdentity.hpp"
#include "ZorvelCore/UbiquitousStore.hpp"
#include "ZorvelCore/UnicodeText.hpp"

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

void SetupSync::spawnLogged(rt::Task<void> work, std::source_location where) {
    rt::spawn(services_.stores.loop, platform::loggingUnexpected(std::move(work), services_.stores.systemLog, where),
              where);
}

rt::Date SetupSync::wholeSecondNow() const {
    // Bundles carry whole seconds; a stamp kept finer here would compare differently on the two Macs.
    return rt::Date{std::floor(now().sinceReference)};
}

void SetupSync::start() {
    auto host = host_.lock();
    if (!host || !isOn(*host)) return;
    cloudSync_->onRemoteChange = rt::callbackFor(weak_from_this(), [](SetupSync& self, const SyncedBundle& bundle) {
        self.spawnLogged(adoptTask(self.shared_from_this(), bundle));
    });
    cloudSync_->onNewerRemote = rt::callbackFor(
        weak_from_this(), [](SetupSync& self) { self.setNote(std::string(CloudSync::newerNote)); });
    cloudSync_->start();
    if (!started_) {
        started_ = true;
        known_ = host->syncedSetup();
    }
    readStore_ = false;
    spawnLogged(mergeRemoteThenPush(shared_from_this()));
}

void SetupSync::stop() {
    cloudSync_->stop();
    started_ = false;
    readStore_ = false;
}

rt::Task<void> SetupSync::mergeRemoteThenPush(std::shared_ptr<SetupSync> self) {
    auto remote = self->cloudSync_->read();
    switch (remote.kind) {
        case CloudSync::Remote::Kind::bundle: {
            auto& bundle = *remote.bundle;
            if (bundle.deviceID == self->deviceID()) {
                // This Mac's own last push: when nothing changed since, the setup is as old as that bundle.
                auto host = self->host_.lock();
                if (host && self->known_ == host->syncedSetup() && self->stamp_ < bundle.updatedAt)
                    self->stamp_ = bundle.updatedAt;
            } else {
                try {
                    co_await self->adopt(std::move(bundle));
                } catch (...) {
                    // Logged, and the store counts as read: pushes must not wait for ever.
                    platform::logUnexpected(*self->services_.stores.systemLog);
                }
            }
            break;
        }
        case CloudSync::Remote::Kind::absent: break;
        case CloudSync::Remote::Kind::newer:
            self->setNote(std::string(CloudSync::newerNote));
            self->services_.stores.health->events().record("sync-newer-remote");
            break;
    }
    self->readStore_ = true;
    // What this Mac holds now goes up, unless the store already has it.
    self->push();
}

rt::Task<void> SetupSync::adoptTask(std::shared_ptr<SetupSync> self, SyncedBundle remote) {
    co_await self->adopt(std::move(remote));
}

bool SetupSync::noteChangeIfAny(const Host& host) {
    Setup current = host.syncedSetup();
    if (current == known_) return false;
    known_ = std::move(current);
    stamp_ = wholeSecondNow();
    return true;
}

void SetupSync::localChange() {
    auto host = host_.lock();
    // Changes made while a bundle is taken in are looked at when it has been.
    if (!host || !started_ || adopting_) return;
    if (noteChangeIfAny(*host)) push();
}

void SetupSync::push() {
    auto host = host_.lock();
    if (!host || !isOn(*host) || !readStore_) return;
    spawnLogged([](std::shared_ptr<SetupSync> self) -> rt::Task<void> {
        // The setup as it is when the push runs, stamped with when it came to be here.
        const rt::Date stamp = self->stamp_ == rt::Date::distantPast() ? self->wholeSecondNow() : self->stamp_;
        auto result = self->cloudSync_->push(self->localBundle(stamp));
        if (result == CloudSync::PushResult::refusedNewer) self->setNote(std::string(CloudSync::newerNote));
        co_return;
    }(shared_from_this()));
}

bool SetupSync::remoteIsNewer(const SyncedBundle& remote) {
    if (remote.updatedAt != stamp_) return remote.updatedAt > stamp_;
    return remote.deviceID > deviceID();
}

rt::Task<void> SetupSync::adopt(SyncedBundle remote) {
    auto self = shared_from_this();
    auto host = self->host_.lock();
    if (!host) co_return;
    if (remote.deviceID == self->deviceID()) co_return;  // this Mac's own write, reported back
    if (host->isImporting()) co_return;                   // the import is the newer change

    const SyncedBundle local = self->localBundle(self->stamp_);
    const SyncedBundle merged = self->remoteIsNewer(remote) ? remote.merging(local) : local.merging(remote);
    self->known_ = Setup{merged.settings, merged.layout, merged.profiles, merged.triggers};
    self->stamp_ = merged.updatedAt;
    self->adopting_ = true;
    bool layoutTaken = false;
    try {
        layoutTaken = co_await host->takeSyncedSetup(merged);
    } catch (...) {
        self->adopting_ = false;
        throw;
    }
    self->adopting_ = false;
    if (!layoutTaken) {
        self->services_.stores.health->events().record("cloud-adopt-layout-failed");
        self->setNote("Updated from " + unicode::isolated(remote.deviceName) + ", but the menu bar did not follow.");
    }

    host->applySetupToSystem();
    // A change made here while the bundle was taken in is newer than both.
    if (self->started_) self->noteChangeIfAny(*host);
    // One push of the whole merged setup, once the layout store holds the merged layout too.
    self->push();
    if (layoutTaken) self->setNote("Updated from " + unicode::isolated(remote.deviceName) + ".");
}

}  // namespace zorvel
