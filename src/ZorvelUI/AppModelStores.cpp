#include "Runtime/Semaphore.hpp"
#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

void AppModel::noteStoreWrite(const std::string& fileName, const std::optional<std::string>& failure) {
    if (failure) {
        if (unsavedFiles_.contains(fileName)) return;  // the first failure's time stays
        auto unsaved = unsavedFiles_;
        unsaved.emplace(fileName, rt::Date::fromWallTime(now()));
        assign(unsavedFiles_, std::move(unsaved), &AppModel::unsavedFilesChanged);
        events().record("file-not-saved", {{"file", fileName}, {"error", *failure}});
        return;
    }
    if (unsavedFiles_.contains(fileName)) {
        auto unsaved = unsavedFiles_;
        unsaved.erase(fileName);
        assign(unsavedFiles_, std::move(unsaved), &AppModel::unsavedFilesChanged);
        events().record("file-saved-again", {{"file", fileName}});
    }
    if (fileName == "settings.json" && settingsSavePending_) {
        settingsSavePending_ = false;
        assign(lastSavedAt_, OptionalDate(rt::Date::fromWallTime(now())), &AppModel::lastSavedAtChanged);
    }
}

void AppModel::dismissRecoveredFiles() { assign(recoveredFiles_, RecoveredFiles{}, &AppModel::recoveredFilesChanged); }

void AppModel::flushStoresForTermination(double timeoutSeconds) {
    auto done = std::make_shared<rt::Semaphore>(0);
    // Needs nothing of the main thread, which waits below; it owns what it uses, so an abandoned flush
    // can still finish after the wait gave up.
    loop().runInBackground(
        [layout = layoutStore_, settings = settingsStore_, profiles = profilesStore_, triggers = triggersStore_, done] {
            layout->flush();
            settings->flush();
            profiles->flush();
            triggers->flush();
            done->signal();
        });
    done->wait(rt::seconds(timeoutSeconds));
}

}  // namespace zorvel
