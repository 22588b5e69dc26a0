#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Updater/FeedItem.hpp"
#include "Updater/UpdateError.hpp"

namespace updater {

// Where an offered update stands when the driver hears of it.
struct UpdateState {
    enum class Stage { notDownloaded, downloaded, installing };
    Stage stage = Stage::notDownloaded;
    // The person started the check that found it.
    bool userInitiated = false;
};

// The person's answer to an offered or ready update.
enum class UpdateChoice { install, skip, dismiss };

struct PermissionReply {
    bool automaticChecks = true;
    bool sendSystemProfile = false;
};

// Everything the person sees of an update goes through the program's own driver: the framework tells it
// where the update stands and waits for its replies. Each reply and acknowledgement is to be called at most
// once (later calls do nothing). Main loop only.
class UserDriver {
public:
    virtual ~UserDriver() = default;

    // Asked once, the first time the updater starts: may it check automatically?
    virtual void askPermissionForAutomaticChecks(std::function<void(PermissionReply)> reply) = 0;
    // The person started a check; `cancel` stops it.
    virtual void checkStartedByPerson(std::function<void()> cancel) = 0;
    virtual void updateFound(const FeedItem& item, UpdateState state, std::function<void(UpdateChoice)> reply) = 0;
    // The release notes page of the offered update, as it came (at most 1 MB).
    virtual void releaseNotesLoaded(const std::string& data) = 0;
    virtual void releaseNotesFailed(const UpdateError& error) = 0;
    // `reason` says why nothing newer was found (code noUpdate).
    virtual void noUpdateFound(const UpdateError& reason, std::function<void()> acknowledge) = 0;
    virtual void updateFailed(const UpdateError& error, std::function<void()> acknowledge) = 0;
    virtual void downloadStarted(std::function<void()> cancel) = 0;
    virtual void downloadLengthKnown(std::uint64_t bytes) = 0;
    virtual void downloadReceived(std::uint64_t bytes) = 0;
    virtual void extractionStarted() = 0;
    virtual void extractionProgressed(double fraction) = 0;
    virtual void readyToInstall(std::function<void(UpdateChoice)> reply) = 0;
    // The exchange runs; `retryTerminating` is for programs that refuse to quit (ours do not).
    virtual void installing(bool applicationTerminated, std::function<void()> retryTerminating) = 0;
    virtual void installedAndRelaunched(bool relaunched, std::function<void()> acknowledge) = 0;
    // The person asked for the running update again.
    virtual void focusUpdate() = 0;
    // The update is over without an install; whatever shows it goes away.
    virtual void dismissUpdate() = 0;
};

}  // namespace updater
