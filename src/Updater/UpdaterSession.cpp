// The update session: finding the update, offering it, and the person's answers.
#include "Runtime/Completion.hpp"
#include "Runtime/HeldWeakly.hpp"
#include "Runtime/SpawnFor.hpp"
#include "Updater/BestUpdate.hpp"
#include "Updater/FeedReader.hpp"
#include "Updater/Transfers.hpp"
#include "Updater/Updater.hpp"

namespace updater {

namespace {

UpdateError feedFailure(const FetchFailure& failure) {
    if (failure.tooLarge) return UpdateError::make(UpdateError::feedUnreadable, "The update feed is larger than 1 MB.");
    if (failure.failure.kind == HttpFailure::Kind::insecure)
        return UpdateError::make(UpdateError::insecureFeed, "The update feed was sent to an address that is not HTTPS.");
    return UpdateError::make(UpdateError::feedUnreachable,
                             "The update feed could not be loaded (" + failure.failure.description + ").");
}

UpdateError noUpdateReason() {
    return UpdateError::make(UpdateError::noUpdate, "You already have the newest version.");
}

}  // namespace

// The driver's answers end the session as they arrive (but for a choice to install), before the session's
// task runs again, so that the person can start the next check at once.
std::function<void(UpdateChoice)> Updater::choiceReply(std::weak_ptr<Updater> weak, std::uint64_t session,
                                                       rt::Completion<UpdateChoice> arrived) {
    return rt::callbackFor(std::move(weak), [session, arrived](Updater& self, UpdateChoice choice) {
        if (arrived.isComplete()) return;
        arrived.complete(choice);
        if (choice != UpdateChoice::install && self.isCurrent(session)) self.endSession();
    });
}

std::function<void()> Updater::acknowledgement(std::weak_ptr<Updater> weak, std::uint64_t session,
                                               rt::Completion<bool> arrived) {
    return rt::callbackFor(std::move(weak), [session, arrived](Updater& self) {
        if (arrived.isComplete()) return;
        arrived.complete(true);
        if (self.isCurrent(session)) self.endSession();
    });
}

std::function<void()> Updater::cancellation(std::weak_ptr<Updater> weak, std::uint64_t session) {
    return rt::callbackFor(std::move(weak), [session](Updater& self) {
        if (!self.isCurrent(session)) return;
        self.endSession();
        self.sessionTask_.cancel();
    });
}

rt::Task<Updater::Outcome<std::optional<FeedItem>>> Updater::findUpdate(std::weak_ptr<Updater> weak, CheckKind kind) {
    rt::HeldWeakly self{std::move(weak)};
    if (!self) co_return std::unexpected(std::nullopt);
    std::optional<std::string> address;
    if (auto delegate = self->delegate_.lock()) address = delegate->feedAddress();
    if (!address) address = self->config_.bundle->infoValue(InfoKeys::feedURL);
    if (!address || address->empty())
        co_return std::unexpected(UpdateError::make(UpdateError::invalidConfiguration, "The app names no update feed."));
    if (!isHttpsAddress(*address))
        co_return std::unexpected(UpdateError::make(UpdateError::insecureFeed,
                                                    "The update feed's address is not an HTTPS address."));
    auto fetched = co_await self.letGoDuring(fetchDocument(self->config_.http, *address, FeedReader::maximumBytes));
    if (co_await rt::isCancelled()) co_return std::unexpected(std::nullopt);
    if (!fetched) co_return std::unexpected(feedFailure(fetched.error()));
    auto read = FeedReader::read(*fetched);
    if (!read.feed) co_return std::unexpected(UpdateError::make(UpdateError::feedUnreadable, read.problem));
    const auto& feed = read.feed;

    if (!self) co_return std::unexpected(std::nullopt);
    self->config_.defaults->setDouble(DefaultsKeys::lastCheck, self->now().sinceReference);
    auto delegate = self->delegate_.lock();
    std::optional<FeedItem> best;
    if (delegate) {
        best = delegate->bestValidUpdate(*feed);
    } else {
        best = bestUpdateIn(*feed, self->config_.bundle->infoValue("CFBundleVersion").value_or("0"),
                            self->config_.process->operatingSystemVersion());
    }
    // A version the person skipped comes back only when they ask.
    if (best && kind != CheckKind::person &&
        self->config_.defaults->stringValue(DefaultsKeys::skippedVersion) == best->version)
        best.reset();
    if (delegate) {
        if (best) {
            delegate->validUpdateFound(*best);
        } else {
            delegate->noValidUpdateFound(noUpdateReason());
        }
    }
    co_return best;
}

rt::Task<void> Updater::runInformationCheck(std::weak_ptr<Updater> weak) {
    rt::HeldWeakly self{std::move(weak)};
    auto found = co_await self.letGoDuring(findUpdate(self.weak(), CheckKind::quiet));
    if (!self) co_return;
    if (auto delegate = self->delegate_.lock())
        delegate->cycleFinished(CheckKind::quiet, found ? std::nullopt : found.error());
}

rt::Task<void> Updater::fetchReleaseNotes(std::weak_ptr<Updater> weak, std::string url) {
    rt::HeldWeakly self{std::move(weak)};
    if (!self) co_return;
    if (!isHttpsAddress(url)) {
        self->driver_->releaseNotesFailed(
            UpdateError::make(UpdateError::insecureDownload, "The release notes' address is not HTTPS."));
        co_return;
    }
    auto fetched = co_await self.letGoDuring(fetchDocument(self->config_.http, url, FeedReader::maximumBytes));
    if (co_await rt::isCancelled()) co_return;
    if (!self) co_return;
    if (fetched) {
        self->driver_->releaseNotesLoaded(*fetched);
    } else if (fetched.error().tooLarge) {
        self->driver_->releaseNotesFailed(
            UpdateError::make(UpdateError::downloadIncomplete, "The release notes are larger than 1 MB."));
    } else {
        self->driver_->releaseNotesFailed(UpdateError::make(
            UpdateError::downloadFailed, "The release notes could not be loaded (" + fetched.error().failure.description + ")."));
    }
}

rt::Task<void> Updater::runSession(std::weak_ptr<Updater> weak, CheckKind kind, std::uint64_t session) {
    rt::HeldWeakly self{std::move(weak)};
    if (!self) co_return;
    if (kind == CheckKind::person) self->driver_->checkStartedByPerson(cancellation(self.weak(), session));

    std::optional<UpdateError> failure;
    auto found = co_await self.letGoDuring(findUpdate(self.weak(), kind));
    if (!found) {
        failure = found.error();
    } else if (*found) {
        auto offered = co_await self.letGoDuring(offer(self.weak(), **found, kind, session));
        if (!offered) failure = offered.error();
    } else if (self && kind == CheckKind::person && self->isCurrent(session)) {
        rt::Completion<bool> acknowledged;
        self->driver_->noUpdateFound(noUpdateReason(), acknowledgement(self.weak(), session, acknowledged));
        co_await self.letGoDuring(acknowledged.value());
    }

    if (!self) co_return;
    if (failure && kind != CheckKind::quiet && self->isCurrent(session)) {
        self->log("error " + std::to_string(failure->code) + ": " + failure->description);
        rt::Completion<bool> acknowledged;
        self->driver_->updateFailed(*failure, acknowledgement(self.weak(), session, acknowledged));
        co_await self.letGoDuring(acknowledged.value());
        if (!self) co_return;
    }
    // Still current: the session ended on the framework's own account (a decision the driver already
    // closed, or a background finding); whatever shows it goes away.
    if (self->isCurrent(session)) {
        bool installing = self->phase_ == Phase::installing;
        self->endSession();
        if (!installing) self->driver_->dismissUpdate();
    }
    if (auto delegate = self->delegate_.lock()) delegate->cycleFinished(kind, failure);
}

rt::Task<Updater::Outcome<void>> Updater::offer(std::weak_ptr<Updater> weak, FeedItem item, CheckKind kind,
                                                std::uint64_t session) {
    rt::HeldWeakly self{std::move(weak)};
    if (!self) co_return std::unexpected(std::nullopt);
    bool downloaded = self->staged_ && self->staged_->item.version == item.version;

    // A scheduled check with automatic downloads fetches the update quietly and leaves it for the quit.
    if (kind == CheckKind::scheduled && self->automaticDownloads_ && !item.informational && !downloaded) {
        if (auto problem = self->preflight()) co_return std::unexpected(problem);
        self->phase_ = Phase::downloading;
        auto staged = co_await self.letGoDuring(stage(self.weak(), item, false, session));
        if (!self) co_return std::unexpected(std::nullopt);
        if (!staged) co_return std::unexpected(staged.error());
        self->staged_ = std::move(*staged);
        self->endSession();
        auto delegate = self->delegate_.lock();
        bool handled = delegate && delegate->willInstallOnQuit(item, rt::callbackFor(self.weak(), [](Updater& live) {
            if (!live.staged_) return;
            if (auto problem = live.installAndRelaunch()) {
                live.phase_ = Phase::idle;
                live.driver_->updateFailed(*problem, [] {});
            }
        }));
        if (self->staged_ && self->staged_->item.version == item.version) self->staged_->installAtQuit = !handled;
        co_return Outcome<void>{};
    }

    self->phase_ = Phase::offering;
    if (kind == CheckKind::person && item.releaseNotesURL)
        self->notesTask_.replace(rt::spawn(*self->config_.loop, fetchReleaseNotes(self.weak(), *item.releaseNotesURL)));
    rt::Completion<UpdateChoice> choice;
    UpdateState state{downloaded ? UpdateState::Stage::downloaded : UpdateState::Stage::notDownloaded,
                      kind == CheckKind::person};
    self->driver_->updateFound(item, state, choiceReply(self.weak(), session, choice));
    auto picked = co_await self.letGoDuring(choice.value());
    if (!self || !picked) co_return std::unexpected(std::nullopt);
    if (*picked == UpdateChoice::skip) {
        self->config_.defaults->setString(DefaultsKeys::skippedVersion, item.version);
        if (downloaded) {
            self->removeStaging(self->staged_->folder);
            self->staged_.reset();
        }
        co_return Outcome<void>{};
    }
    if (*picked == UpdateChoice::dismiss || item.informational) co_return Outcome<void>{};

    if (!downloaded) {
        if (auto problem = self->preflight()) co_return std::unexpected(problem);
        self->phase_ = Phase::downloading;
        auto staged = co_await self.letGoDuring(stage(self.weak(), item, true, session));
        if (!self) co_return std::unexpected(std::nullopt);
        if (!staged) co_return std::unexpected(staged.error());
        self->staged_ = std::move(*staged);
    }
    if (!self->isCurrent(session)) co_return std::unexpected(std::nullopt);

    self->phase_ = Phase::readyToInstall;
    rt::Completion<UpdateChoice> ready;
    self->driver_->readyToInstall(choiceReply(self.weak(), session, ready));
    auto decided = co_await self.letGoDuring(ready.value());
    if (!self || !decided) co_return std::unexpected(std::nullopt);
    if (*decided == UpdateChoice::skip) {
        self->config_.defaults->setString(DefaultsKeys::skippedVersion, item.version);
        if (self->staged_) self->removeStaging(self->staged_->folder);
        self->staged_.reset();
        co_return Outcome<void>{};
    }
    if (*decided == UpdateChoice::dismiss) co_return Outcome<void>{};
    if (auto problem = self->installAndRelaunch()) co_return std::unexpected(problem);
    co_return Outcome<void>{};
}

}  // namespace updater
