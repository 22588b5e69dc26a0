#pragma once

#include <memory>
#include <optional>
#include <source_location>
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
// the user's other Macs through one CloudSync, so that the newest change wins wherever it was made. The app
// model is its host and the face the views see. Main thread.
//
// - A change counts when the synced setup really differs from the one sync last knew: rewriting the same
//   values, the engine reporting the layout it was given, or a setting that stays with this Mac is none.
//   A change is stamped with the second it was made, and that stamp travels with the bundle.
// - Sync reads the store before it pushes anything, at launch and when it is turned on: a bundle of another
//   Mac that is newer than this Mac's last change is taken in first. Changes made while sync was off or not
//   yet started carry no stamp, so the store's setup wins over them.
// - A bundle of another Mac is merged with this Mac's setup by their stamps (on equal stamps the larger
//   device id wins on both Macs, so two Macs never hand one tie back and forth).
class SetupSync : public std::enable_shared_from_this<SetupSync> {
public:
    // This Mac's synced setup as it stands.
    struct Setup {
        SyncedSettings settings;
        SectionLayout layout;
        ProfileSet profiles;
        TriggerSet triggers;
        friend bool operator==(const Setup&, const Setup&) = default;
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
        // Hands the setup just taken in to the engine, the gestures, the look, the system spacing and the hot keys.
        virtual void applySetupToSystem() = 0;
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
    void stop();
    // A writer of settings, layout, profiles or rules saved the setup on this Mac.
    void localChange();
    // Pushes this Mac's setup when sync is on and the store has been read; the push runs in a main-loop task.
    void push();
    // Takes in a bundle another Mac wrote.
    rt::Task<void> adopt(SyncedBundle remote);

private:
    SetupSync(Services services, std::weak_ptr<Host> host);

    bool isOn(const Host& host) const { return host.cloudSyncEnabled() && isAvailable(); }
    rt::Date now() const { return rt::Date::fromWallTime(services_.stores.loop.wallNow()); }
    rt::Date wholeSecondNow() const;
    // Runs `work` on the main loop; an error that escapes it goes to the system log.
    void spawnLogged(rt::Task<void> work, std::source_location where = std::source_location::current());
    void setNote(std::optional<std::string> note);
    // The host's synced setup, when it differs from the one last known, becomes a change made now.
    bool noteChangeIfAny(const Host& host);
    // Whether the remote bundle wins over this Mac's setup as it stands.
    bool remoteIsNewer(const SyncedBundle& remote);
    static rt::Task<void> mergeRemoteThenPush(std::shared_ptr<SetupSync> self);
    static rt::Task<void> adoptTask(std::shared_ptr<SetupSync> self, SyncedBundle remote);

    Services services_;
    std::weak_ptr<Host> host_;
    std::shared_ptr<CloudSync> cloudSync_;
    std::optional<std::string> deviceID_;
    std::optional<std::string> note_;
    bool started_ = false;
    // The store has been read since sync started: until then nothing is pushed.
    bool readStore_ = false;
    // While a bundle is taken in, the host's writes are no change of this Mac's own.
    bool adopting_ = false;
    // The synced setup as sync last knew it, and when it came to be: a change made here, or the stamp of the
    // bundle it was taken from. The distant past when this Mac has no change that should win.
    std::optional<Setup> known_;
    rt::Date stamp_ = rt::Date::distantPast();
};

}  // namespace zorvel
