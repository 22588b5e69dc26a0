#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/CloudKeyValueStore.hpp"
#include "Platform/HostIdentity.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/Task.hpp"
#include "ZorvelCore/CloudSync.hpp"
#include "ZorvelCore/StoreFile.hpp"
#include "ZorvelCore/SyncedBundle.hpp"

namespace zorvel {

// Keeps this Mac's setup (the synced settings, the stored layout, the profiles and the rules) in step with
// the user's other Macs through one CloudSync: when to push, when a bundle from another Mac is taken in, and
// what this Mac's side carries into the merge. The app model is its host and the face the views see.
// Main thread.
class SetupSync : public std::enable_shared_from_this<SetupSync> {
public:
    // This Mac's synced setup as it stands.
    struct Setup {
        SyncedSettings settings;
        SectionLayout layout;
        ProfileSet profiles;
        TriggerSet triggers;
    };

    // What sync asks of the model it serves.
    class Host {
    public:
        virtual ~Host() = default;
        virtual bool cloudSyncEnabled() const = 0;
        // While an imported setup is committed, bundles from other Macs are dropped.
        virtual bool isImporting() const = 0;
        virtual Setup syncedSetup() const = 0;
        // Backs up and takes in a merged setup (settings, profiles, rules saved; the layout through the
        // engine); returns whether the engine took the layout.
        virtual rt::Task<bool> takeSyncedSetup(SyncedBundle merged) = 0;
        // Hands a setup just taken in to the engine, the gestures, the look, the system spacing and the hot keys.
        virtual void applySetupToSystem(std::optional<std::int64_t> spacing) = 0;
        virtual void cloudSyncNoteChanged() = 0;
    };

    struct Services {
        StoreEnvironment stores;
        std::shared_ptr<platform::CloudKeyValueStore> cloudStore;
        std::shared_ptr<platform::HostIdentity> host;
    };

    static std::shared_ptr<SetupSync> make(Services services, std::weak_ptr<Host> host);

    bool isAvailable() const { return cloudSync_->isAvailable(); }
    // Why sync cannot be used now, for the General pane; none when it can.
    std::optional<std::string> unavailableReason() const;
    // The last sync message; nothing clears it.
    const std::optional<std::string>& note() const { return note_; }
    const std::string& deviceID();
    SyncedBundle localBundle(rt::Date stamp);

    // Hooks up and reconciles with the store when sync is on and available: at launch, and when turned on.
    void start();
    // Stops watching; the store's bundle and the note stay.
    void stop() { cloudSync_->stop(); }
    // A writer of settings, layout, profiles or rules changed the setup on this Mac.
    void localChange();
    // Pushes this Mac's setup when sync is on; the push runs in a main-loop task.
    void push();
    // Reads the store once and takes in, or pushes, what it finds.
    void reconcile();
    // Takes in a bundle another Mac wrote.
    rt::Task<void> adopt(SyncedBundle remote);

private:
    SetupSync(Services services, std::weak_ptr<Host> host);

    bool isOn(const Host& host) const { return host.cloudSyncEnabled() && isAvailable(); }
    rt::Date now() const { return rt::Date::fromWallTime(services_.stores.loop.wallNow()); }
    void setNote(std::optional<std::string> note);
    static rt::Task<void> mergeRemoteThenPush(std::shared_ptr<SetupSync> self);
    static rt::Task<void> adoptTask(std::shared_ptr<SetupSync> self, SyncedBundle remote);

    Services services_;
    std::weak_ptr<Host> host_;
    std::shared_ptr<CloudSync> cloudSync_;
    std::optional<std::string> deviceID_;
    std::optional<std::string> note_;
    // When this Mac's setup last changed here: the stamp its side carries when a synced setup is merged in.
    rt::Date localChangeAt_ = rt::Date::distantPast();
    bool adopting_ = false;
};

}  // namespace zorvel
