#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

const AppModel::OptionalText& AppModel::lastCloudSyncNote() const { return sync_->note(); }

bool AppModel::cloudSyncAvailable() const { return sync_->isAvailable(); }

AppModel::OptionalText AppModel::cloudSyncUnavailableReason() const { return sync_->unavailableReason(); }

const std::string& AppModel::deviceID() { return sync_->deviceID(); }

void AppModel::setCloudSync(bool on) {
    changeSettings([&](Settings& settings) { settings.cloudSyncEnabled = on; });
    persistSettings();
    // Turning it on reads the store before anything is pushed.
    if (on) {
        sync_->start();
    } else {
        sync_->stop();
    }
}

void AppModel::startCloudSync() { sync_->start(); }

void AppModel::pushToCloud() { sync_->push(); }

SyncedBundle AppModel::localSyncedBundle(rt::Date stamp) { return sync_->localBundle(stamp); }

rt::Task<void> AppModel::adopt(SyncedBundle remote) { return sync_->adopt(std::move(remote)); }

SetupSync::Setup AppModel::syncedSetup() const {
    return SetupSync::Setup{SyncedSettings(settings_), layoutStore_->value(), profiles_, triggers_};
}

rt::Task<bool> AppModel::takeSyncedSetup(SyncedBundle merged) {
    auto self = shared_from_this();
    self->snapshotLayout(self->layoutStore_->value());
    self->snapshotProfiles();
    self->snapshotTriggers();
    self->assign(self->settings_, merged.settings.applied(self->settings_), &AppModel::settingsChanged);
    self->setProfiles(merged.profiles);
    self->setTriggers(merged.triggers);
    self->persistSettings();
    self->persistProfiles();
    self->persistTriggers();
    co_return co_await self->takeUserLayout(merged.layout);
}

}  // namespace zorvel
