#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/Completion.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/TaskSlot.hpp"
#include "Updater/Signature.hpp"
#include "Updater/SoftwareUpdater.hpp"
#include "Updater/UpdaterConfiguration.hpp"
#include "Updater/UpdaterDelegate.hpp"
#include "Updater/UserDriver.hpp"

namespace updater {

// The software-update framework's one object: it reads the feed, picks the update, downloads it, checks its
// signature, unpacks it beside the app, exchanges it for the installed copy and relaunches. The person sees
// all of it through the user driver; the delegate has its say and hears each cycle's outcome. One update
// session runs at a time (a quiet check for information may run beside it). Main loop only.
class Updater final : public SoftwareUpdater, public std::enable_shared_from_this<Updater> {
public:
    static std::shared_ptr<Updater> make(UpdaterConfiguration configuration, std::shared_ptr<UserDriver> driver,
                                         std::weak_ptr<UpdaterDelegate> delegate);
    ~Updater() override;
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    // Reads the public key, clears what an earlier run left beside the app, asks the driver once for
    // permission to check automatically and starts the schedule. Fails (invalidConfiguration) without a valid
    // key: an updater that cannot check signatures does not run.
    std::expected<void, UpdateError> start() override;

    std::optional<rt::Date> lastUpdateCheckDate() const override;
    bool automaticallyChecksForUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool on) override;
    bool automaticallyDownloadsUpdates() const { return automaticDownloads_; }
    void setAutomaticallyDownloadsUpdates(bool on) override { automaticDownloads_ = on; }

    // No update session is running (a quiet check does not count).
    bool canCheckForUpdates() const override;
    // The driver shows this check from the first step.
    void checkForUpdates() override;
    // The delegate hears what the feed offers; nothing is downloaded or shown.
    void checkForUpdateInformation() override;
    // A downloaded update that waits for the quit is installed now, without a relaunch.
    void applicationWillTerminate() override;

private:
    enum class Phase { idle, checking, offering, downloading, extracting, readyToInstall, installing };

    // An unpacked, checked update waiting beside the app. Paths are the Mac's.
    struct StagedUpdate {
        FeedItem item;
        std::filesystem::path folder;
        std::filesystem::path app;
        bool installAtQuit = false;
    };

    // A cycle's failure; none when it was cancelled.
    template <typename T>
    using Outcome = std::expected<T, std::optional<UpdateError>>;

    Updater(UpdaterConfiguration configuration, std::shared_ptr<UserDriver> driver,
            std::weak_ptr<UpdaterDelegate> delegate);

    // Starts a session of that kind in the session slot.
    void beginSession(CheckKind kind);
    // Ends the running session at once (the person cancelled or acknowledged); its task finishes later.
    void endSession();
    bool isCurrent(std::uint64_t session) const { return session == session_ && phase_ != Phase::idle; }
    std::filesystem::path stagingFolder() const;
    void removeStaging(const std::filesystem::path& folder) const;
    rt::Date now() const;
    // How long until the schedule's next check is due.
    rt::Duration untilScheduledCheck() const;
    // The automatic checks, in the schedule slot.
    void startSchedule();
    // One turn of the schedule: while not `due`, the wait until the next check; then the check, or, while a
    // session runs, a short wait before looking again.
    rt::Duration scheduleTurn(bool& due);
    void log(const std::string& line) const;

    static std::function<void(UpdateChoice)> choiceReply(std::weak_ptr<Updater> weak, std::uint64_t session,
                                                         rt::Completion<UpdateChoice> arrived);
    static std::function<void()> acknowledgement(std::weak_ptr<Updater> weak, std::uint64_t session,
                                                 rt::Completion<bool> arrived);
    // Stops the session (the person cancelled the check or the download).
    static std::function<void()> cancellation(std::weak_ptr<Updater> weak, std::uint64_t session);
    static rt::Task<void> runSession(std::weak_ptr<Updater> weak, CheckKind kind, std::uint64_t session);
    static rt::Task<void> runInformationCheck(std::weak_ptr<Updater> weak);
    static rt::Task<void> fetchReleaseNotes(std::weak_ptr<Updater> weak, std::string url);
    // Reads the feed and picks the update; none when nothing newer fits. Tells the delegate.
    static rt::Task<Outcome<std::optional<FeedItem>>> findUpdate(std::weak_ptr<Updater> weak, CheckKind kind);
    // Downloads, checks and unpacks the item beside the app; `visible` tells the driver each step.
    static rt::Task<Outcome<StagedUpdate>> stage(std::weak_ptr<Updater> weak, FeedItem item, bool visible,
                                                 std::uint64_t session);
    // The person's road from an offer to the relaunch (or to a later decision).
    static rt::Task<Outcome<void>> offer(std::weak_ptr<Updater> weak, FeedItem item, CheckKind kind,
                                         std::uint64_t session);

    std::optional<UpdateError> preflight() const;
    std::optional<UpdateError> validateUnpacked(const FeedItem& item, const std::filesystem::path& app) const;
    // Exchanges the staged copy for the installed one and moves the old copy to the Trash.
    std::optional<UpdateError> exchange(const StagedUpdate& staged);
    // Installs the staged update and relaunches; the driver shows it. The error when it could not.
    std::optional<UpdateError> installAndRelaunch();

    UpdaterConfiguration config_;
    std::shared_ptr<UserDriver> driver_;
    std::weak_ptr<UpdaterDelegate> delegate_;
    std::optional<PublicKey> key_;
    bool automaticDownloads_ = false;
    std::optional<rt::Date> startedAt_;
    std::optional<rt::Date> lastScheduledAttempt_;

    Phase phase_ = Phase::idle;
    CheckKind sessionKind_ = CheckKind::person;
    std::uint64_t session_ = 0;
    rt::TaskSlot sessionTask_;
    rt::TaskSlot informationTask_;
    rt::TaskSlot scheduleTask_;
    rt::TaskSlot notesTask_;
    std::optional<StagedUpdate> staged_;
};

}  // namespace updater
