#include "ZorvelCore/DeviceIdentity.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

AppModel::OptionalText AppModel::cloudSyncUnavailableReason() const {
    if (cloudSync_->isAvailable()) return std::nullopt;
    if (!environment_.cloudStore->identityToken()) return "Sign in to iCloud in System Settings first.";
    return "Not available in this copy of Zorvel.";
}

const std::string& AppModel::deviceID() {
    if (!deviceID_) deviceID_ = DeviceIdentity::workOut(storeEnvironment(), *environment_.host);
    return *deviceID_;
}

void AppModel::setCloudSync(bool on) {
    changeSettings([&](Settings& settings) { settings.cloudSyncEnabled = on; });
    persistSettings();
    if (on) {
        startCloudSync();
        rt::spawn(loop(), mergeRemoteThenPush(shared_from_this()));
    } else {
        cloudSync_->stop();
    }
}

void AppModel::startCloudSync() {
    if (!syncIsOn()) return;
    cloudSync_->onRemoteChange = [weak = weak_from_this()](const SyncedBundle& bundle) {
        if (auto self = weak.lock()) rt::spawn(self->loop(), adoptTask(self, bundle));
    };
    cloudSync_->onNewerRemote = [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->setLastCloudSyncNote(std::string(CloudSync::newerNote));
    };
    cloudSync_->start();
    rt::spawn(loop(), mergeRemoteThenPush(shared_from_this()));
}

rt::Task<void> AppModel::mergeRemoteThenPush(std::shared_ptr<AppModel> self) {
    auto remote = self->cloudSync_->read();
    switch (remote.kind) {
        case CloudSync::Remote::Kind::bundle: co_await self->adopt(std::move(*remote.bundle)); break;
        case CloudSync::Remote::Kind::absent: self->pushToCloud(); break;
        case CloudSync::Remote::Kind::newer:
            self->setLastCloudSyncNote(std::string(CloudSync::newerNote));
            self->events().record("sync-newer-remote");
            break;
    }
}

rt::Task<void> AppModel::adoptTask(std::shared_ptr<AppModel> self, SyncedBundle remote) {
    co_await self->adopt(std::move(remote));
}

void AppModel::noteLocalChange() {
    // While a synced setup is taken in, its writes are no change of this Mac's own; it pushes once at the end.
    if (adopting_) return;
    localChangeAt_ = currentDate();
    pushToCloud();
}

void AppModel::pushToCloud() {
    if (!syncIsOn()) return;
    rt::spawn(loop(), [](std::shared_ptr<AppModel> self) -> rt::Task<void> {
        // The bundle as it is when the push runs, so quick changes in a row push the last of them.
        auto result = self->cloudSync_->push(self->localSyncedBundle(self->currentDate()));
        if (result == CloudSync::PushResult::refusedNewer)
            self->setLastCloudSyncNote(std::string(CloudSync::newerNote));
        co_return;
    }(shared_from_this()));
}

SyncedBundle AppModel::localSyncedBundle(rt::Date stamp) {
    return SyncedBundle(stamp, deviceID(), DeviceIdentity::deviceName(*environment_.host), SyncedSettings(settings_),
                        layoutStore_->value(), profiles_, triggers_);
}

rt::Task<void> AppModel::adopt(SyncedBundle remote) {
    auto self = shared_from_this();
    if (remote.deviceID == self->deviceID()) co_return;  // this Mac's own write, reported back
    if (self->isImporting_) co_return;

    // This Mac's side carries the time of its last change here, not the time of the merge, so a setup changed
    // on another Mac since then is taken; taking it is no change of this Mac's own.
    const SyncedBundle merged = self->localSyncedBundle(self->localChangeAt_).merging(remote);
    self->snapshotLayout(self->layoutStore_->value());
    self->snapshotProfiles();
    self->snapshotTriggers();

    self->adopting_ = true;
    self->assign(self->settings_, merged.settings.applied(self->settings_), &AppModel::settingsChanged);
    self->setProfiles(merged.profiles);
    self->setTriggers(merged.triggers);
    self->persistSettings();
    self->persistProfiles();
    self->persistTriggers();
    const bool layoutTaken = co_await self->takeUserLayout(merged.layout);
    self->adopting_ = false;
    if (!layoutTaken) {
        self->events().record("cloud-adopt-layout-failed");
        self->setLastCloudSyncNote("Updated from " + remote.deviceName + ", but the menu bar did not follow.");
    }

    self->applySetupToSystem(merged.settings.iconSpacing);
    // One push of the whole merged setup, once the layout store holds the merged layout too.
    self->pushToCloud();
    if (layoutTaken) self->setLastCloudSyncNote("Updated from " + remote.deviceName + ".");
}

}  // namespace zorvel
