#include "Zorvel/UpdateDriver.hpp"

#include <utility>

#include "Runtime/SpawnFor.hpp"
#include "Runtime/Utf8.hpp"
#include "ZorvelCore/WebAddress.hpp"

namespace zorvel {

namespace {

using Stage = UpdateSession::Stage::Kind;
using updater::UpdateChoice;

// A stored reply is taken to be used: read and cleared at once, so that it is given at most once.
template <typename F>
F take(F& stored) {
    return std::exchange(stored, nullptr);
}

const char* choiceName(UpdateChoice choice) {
    switch (choice) {
        case UpdateChoice::install: return "install";
        case UpdateChoice::skip: return "skip";
        case UpdateChoice::dismiss: break;
    }
    return "later";
}

}  // namespace

std::shared_ptr<UpdateDriver> UpdateDriver::make(UpdateDriverServices services) {
    std::shared_ptr<UpdateDriver> driver(new UpdateDriver(std::move(services)));
    driver->wire();
    return driver;
}

UpdateDriver::UpdateDriver(UpdateDriverServices services)
    : services_(std::move(services)), session_(std::make_unique<UpdateSession>(currentVersion())) {}

std::string UpdateDriver::currentVersion() const {
    return services_.mainBundle->infoValue("CFBundleShortVersionString").value_or("0");
}

void UpdateDriver::log(const std::string& line) const { services_.systemLog->write(line); }

UpdateWindow& UpdateDriver::window() {
    if (!window_) window_ = services_.makeWindow(*session_);
    return *window_;
}

void UpdateDriver::showWindow() {
    window().show();
    log("Zorvel update window: " + stageName());
}

void UpdateDriver::closeWindow() {
    if (window_) window_->close();
    personAsked_ = false;
}

void UpdateDriver::reply(UpdateChoice choice) {
    if (auto found = take(foundReply_)) found(choice);
}

void UpdateDriver::wire() {
    using Action = UpdateSession::ActionKind;
    std::weak_ptr<UpdateDriver> weak = weak_from_this();
    session_->setAction(Action::install, rt::callbackFor(weak, &UpdateDriver::install));
    session_->setAction(Action::later, rt::callbackFor(weak, &UpdateDriver::later));
    session_->setAction(Action::skip, rt::callbackFor(weak, &UpdateDriver::skip));
    session_->setAction(Action::cancel, rt::callbackFor(weak, &UpdateDriver::cancelUpdate));
    session_->setAction(Action::close, rt::callbackFor(weak, &UpdateDriver::closeFinished));
    session_->setAction(Action::retry, rt::callbackFor(weak, &UpdateDriver::retryFailed));
    session_->setAction(Action::learnMore, rt::callbackFor(weak, &UpdateDriver::learnMore));
}

std::string UpdateDriver::stageName() const {
    switch (session_->stage().kind) {
        case Stage::failed: return "failed";
        case Stage::checking: return "checking";
        case Stage::found: return "found";
        case Stage::downloading: return "downloading";
        case Stage::extracting: return "extracting";
        case Stage::ready: return "ready";
        case Stage::installing: return "installing";
        case Stage::upToDate: return "up-to-date";
    }
    return "checking";
}

void UpdateDriver::resetForNewSession() {
    installChosen_ = false;
    infoURL_.reset();
    auto& s = *session_;
    s.setOffered("");
    s.setCurrent(currentVersion());
    s.setReleased(std::nullopt);
    s.setReceived(0);
    s.setExpected(0);
    s.setExtraction(0);
    s.setNotes(std::nullopt);
    s.setNotesURL(std::nullopt);
    s.setNotesFailed(false);
    s.setInformational(false);
    s.setCritical(false);
}

std::string UpdateDriver::explain(const updater::UpdateError& error) const {
    if (error.errorDomain != updater::UpdateError::domain) return error.description;
    switch (error.code) {
        case 1000:
        case 1002:
            return services_.vendorHost +
                   " did not answer with the list of versions. Check that this Mac is online, then press Try Again.";
        case 1003:
        case 1005:
            return "This copy is running from the disk image or Downloads, where it cannot replace itself. Move "
                   "Zorvel to your Applications folder and open it from there.";
        case 2000:
        case 2001:
            return "The download from " + services_.vendorHost +
                   " stopped partway. Check that this Mac is online, then press Try Again.";
        case 3000:
        case 3001:
        case 3002:
            return "The download did not pass Zorvel's signature check, so nothing was installed. Press Try Again "
                   "to download it fresh.";
        case 4000:
        case 4001:
        case 4005:
        case 4012:
            return "macOS did not let Zorvel replace itself. Make sure it is in your Applications folder, then press "
                   "Try Again.";
        default: return error.description;
    }
}

void UpdateDriver::askPermissionForAutomaticChecks(std::function<void(updater::PermissionReply)> answer) {
    answer({.automaticChecks = true, .sendSystemProfile = false});
}

void UpdateDriver::checkStartedByPerson(std::function<void()> cancel) {
    resetForNewSession();
    personAsked_ = true;
    cancel_ = std::move(cancel);
    session_->setStage(Stage::checking);
    showWindow();
}

void UpdateDriver::updateFound(const updater::FeedItem& item, updater::UpdateState state,
                               std::function<void(UpdateChoice)> answer) {
    cancel_ = nullptr;
    const auto& version = item.displayVersion();
    const bool downloaded = state.stage != updater::UpdateState::Stage::notDownloaded;
    if (!state.userInitiated) {
        if (downloaded && installsAutomatically()) {
            log("Zorvel update: " + version + " already downloaded, installing when Zorvel is not in use");
            services_.autoInstall->installWhenIdle(version, [weak = weak_from_this(), answer] {
                // The framework waits for this answer whether or not the driver is still there.
                if (auto self = weak.lock()) self->installChosen_ = true;
                answer(UpdateChoice::install);
            });
            return;
        }
        log("Zorvel update: " + version + " found quietly, left to the menu row");
        answer(UpdateChoice::dismiss);
        return;
    }
    if (!personAsked_) resetForNewSession();
    personAsked_ = true;
    foundReply_ = std::move(answer);

    auto& s = *session_;
    s.setOffered(version);
    s.setReleased(item.date);
    s.setInformational(item.informational);
    s.setCritical(item.critical);
    infoURL_ = item.infoURL;
    s.setNotesURL(item.fullReleaseNotesURL ? item.fullReleaseNotesURL : item.releaseNotesURL);
    if (!item.releaseNotesURL && item.itemDescription) s.setNotes(ReleaseNotes::parse(*item.itemDescription));
    s.setStage(downloaded ? Stage::ready : Stage::found);
    showWindow();
}

void UpdateDriver::releaseNotesLoaded(const std::string& data) {
    auto notes = ReleaseNotes::parse(rt::isValidUtf8(data) ? std::string_view(data) : std::string_view());
    session_->setNotesFailed(notes.isEmpty());
    session_->setNotes(std::move(notes));
}

void UpdateDriver::releaseNotesFailed(const updater::UpdateError& error) {
    session_->setNotesFailed(true);
    log("Zorvel update: the notes did not load (" + std::to_string(error.code) + ")");
}

void UpdateDriver::noUpdateFound(const updater::UpdateError&, std::function<void()> acknowledge) {
    cancel_ = nullptr;
    if (!personAsked_) {
        acknowledge();
        return;
    }
    acknowledge_ = std::move(acknowledge);
    session_->setStage(Stage::upToDate);
    showWindow();
}

void UpdateDriver::updateFailed(const updater::UpdateError& error, std::function<void()> acknowledge) {
    cancel_ = nullptr;
    foundReply_ = nullptr;
    log("Zorvel update error: " + error.errorDomain + " " + std::to_string(error.code));
    if (!personAsked_) {
        acknowledge();
        return;
    }
    acknowledge_ = std::move(acknowledge);
    session_->setStage(UpdateSession::Stage::failed(explain(error)));
    showWindow();
}

void UpdateDriver::downloadStarted(std::function<void()> cancel) {
    cancel_ = std::move(cancel);
    session_->setStage(Stage::downloading);
    session_->setReceived(0);
}

void UpdateDriver::downloadLengthKnown(std::uint64_t bytes) { session_->setExpected(bytes); }

void UpdateDriver::downloadReceived(std::uint64_t bytes) { session_->setReceived(session_->received() + bytes); }

void UpdateDriver::extractionStarted() {
    cancel_ = nullptr;
    session_->setStage(Stage::extracting);
    session_->setExtraction(0);
}

void UpdateDriver::extractionProgressed(double fraction) { session_->setExtraction(fraction); }

void UpdateDriver::readyToInstall(std::function<void(UpdateChoice)> answer) {
    if (installChosen_) {
        session_->setStage(Stage::installing);
        answer(UpdateChoice::install);
        return;
    }
    foundReply_ = std::move(answer);
    session_->setStage(Stage::ready);
    showWindow();
}

void UpdateDriver::installing(bool, std::function<void()>) {
    session_->setStage(Stage::installing);
    log("Zorvel update: installing " + session_->offered());
}

void UpdateDriver::installedAndRelaunched(bool, std::function<void()> acknowledge) {
    acknowledge();
    closeWindow();
}

void UpdateDriver::focusUpdate() {
    if (windowIsVisible()) showWindow();
}

void UpdateDriver::dismissUpdate() {
    foundReply_ = nullptr;
    cancel_ = nullptr;
    acknowledge_ = nullptr;
    installChosen_ = false;
    closeWindow();
}

void UpdateDriver::install() {
    installChosen_ = true;
    if (session_->stage().kind == Stage::ready) {
        session_->setStage(Stage::installing);
    } else {
        session_->setStage(Stage::downloading);
        session_->setReceived(0);
    }
    log("Zorvel update choice: install");
    reply(UpdateChoice::install);
}

void UpdateDriver::later() {
    log(std::string("Zorvel update choice: ") + choiceName(UpdateChoice::dismiss));
    reply(UpdateChoice::dismiss);
    if (auto acknowledge = take(acknowledge_)) acknowledge();
    closeWindow();
}

void UpdateDriver::skip() {
    log(std::string("Zorvel update choice: ") + choiceName(UpdateChoice::skip));
    reply(UpdateChoice::skip);
    closeWindow();
}

void UpdateDriver::cancelUpdate() {
    log("Zorvel update: cancelled");
    if (auto cancel = take(cancel_)) cancel();
    reply(UpdateChoice::dismiss);
    closeWindow();
}

void UpdateDriver::closeFinished() {
    if (auto acknowledge = take(acknowledge_)) acknowledge();
    closeWindow();
}

void UpdateDriver::retryFailed() {
    if (auto acknowledge = take(acknowledge_)) acknowledge();
    retry();
}

void UpdateDriver::learnMore() {
    if (infoURL_ && isWebAddress(*infoURL_)) services_.urlOpener->open(*infoURL_);
    log("Zorvel update choice: learn-more");
    reply(UpdateChoice::dismiss);
    closeWindow();
}

}  // namespace zorvel
