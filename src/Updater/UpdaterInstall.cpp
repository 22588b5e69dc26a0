// Putting a staged update in place of the installed copy.
#include "Updater/Relaunch.hpp"
#include "Updater/Updater.hpp"

namespace updater {

std::optional<UpdateError> Updater::exchange(const StagedUpdate& staged) {
    auto installed = config_.bundle->bundlePath();
    auto& files = *config_.files;
    if (!files.isWritableFile(installed.parent_path()))
        return UpdateError::make(UpdateError::installPermissionDenied,
                                 "Zorvel may not write to " + installed.parent_path().string() + ".");
    if (auto exchanged = files.exchangeItems(staged.app, installed); !exchanged)
        return UpdateError::make(UpdateError::installFailed, "The new copy could not replace the old one (" +
                                                                 exchanged.error() + ")");
    // The staged path now holds the old copy.
    if (auto trashed = files.trashItem(staged.app); !trashed) {
        log("the old copy did not go to the Trash (" + trashed.error() + "); removing it");
        (void)files.removeItem(staged.app);
    }
    removeStaging(staged.folder);
    return std::nullopt;
}

std::optional<UpdateError> Updater::installAndRelaunch() {
    if (!staged_) return std::nullopt;
    auto staged = std::move(*staged_);
    staged_.reset();
    phase_ = Phase::installing;
    driver_->installing(false, [] {});
    if (auto problem = exchange(staged)) {
        removeStaging(staged.folder);
        return problem;
    }
    if (auto delegate = delegate_.lock()) delegate->willRelaunch();
    if (auto started = Relaunch::start(*config_.processes, config_.bundle->bundlePath()); !started) {
        return UpdateError::make(UpdateError::relaunchFailed,
                                 "The new version is installed but did not start (" + started.error() +
                                     "). Open Zorvel again to use it.");
    }
    driver_->installedAndRelaunched(true, [] {});
    config_.application->terminate();
    return std::nullopt;
}

void Updater::applicationWillTerminate() {
    if (!staged_ || !staged_->installAtQuit) return;
    auto staged = std::move(*staged_);
    staged_.reset();
    if (auto problem = exchange(staged)) {
        log("the update waiting for the quit was not installed: " + problem->description);
        removeStaging(staged.folder);
    }
}

}  // namespace updater
