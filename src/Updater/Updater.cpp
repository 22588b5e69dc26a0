#include "Updater/Updater.hpp"

#include <chrono>
#include <source_location>
#include <utility>

#include "Runtime/SpawnFor.hpp"
#include "Runtime/SpawnTurns.hpp"
#include "Runtime/Unexpected.hpp"

namespace updater {

namespace {

constexpr double day = 24 * 60 * 60;
// When the schedule finds a session running, it looks again this much later.
constexpr auto busyRetry = std::chrono::seconds(60);

}  // namespace

std::shared_ptr<Updater> Updater::make(UpdaterConfiguration configuration, std::shared_ptr<UserDriver> driver,
                                       std::weak_ptr<UpdaterDelegate> delegate) {
    return std::shared_ptr<Updater>(new Updater(std::move(configuration), std::move(driver), std::move(delegate)));
}

Updater::Updater(UpdaterConfiguration configuration, std::shared_ptr<UserDriver> driver,
                 std::weak_ptr<UpdaterDelegate> delegate)
    : config_(std::move(configuration)), driver_(std::move(driver)), delegate_(std::move(delegate)) {}

Updater::~Updater() = default;

rt::Date Updater::now() const { return rt::Date::fromWallTime(config_.loop->wallNow()); }

void Updater::log(const std::string& line) const {
    if (config_.log) config_.log->write("Zorvel updater: " + line);
}

std::expected<void, UpdateError> Updater::start() {
    if (auto key = config_.bundle->infoValue(InfoKeys::publicKey)) key_ = PublicKey::fromBase64(*key);
    if (!key_)
        return std::unexpected(UpdateError::make(UpdateError::invalidConfiguration,
                                                 "The app carries no valid public key for its updates."));
    startedAt_ = now();
    removeStaging(stagingFolder());
    if (!config_.defaults->hasValue(DefaultsKeys::automaticChecks))
        driver_->askPermissionForAutomaticChecks(rt::callbackFor(
            weak_from_this(), [](Updater& self, PermissionReply reply) {
                self.setAutomaticallyChecksForUpdates(reply.automaticChecks);
            }));
    if (automaticallyChecksForUpdates()) startSchedule();
    return {};
}

std::optional<rt::Date> Updater::lastUpdateCheckDate() const {
    auto seconds = config_.defaults->doubleValue(DefaultsKeys::lastCheck);
    if (!seconds) return std::nullopt;
    return rt::Date{*seconds};
}

bool Updater::automaticallyChecksForUpdates() const {
    return config_.defaults->boolValue(DefaultsKeys::automaticChecks);
}

void Updater::setAutomaticallyChecksForUpdates(bool on) {
    config_.defaults->setBool(DefaultsKeys::automaticChecks, on);
    if (!startedAt_) return;
    if (on) {
        if (!scheduleTask_.isActive()) startSchedule();
    } else {
        scheduleTask_.cancel();
    }
}

bool Updater::canCheckForUpdates() const { return startedAt_ && phase_ == Phase::idle; }

void Updater::checkForUpdates() {
    if (!startedAt_) return;
    if (!canCheckForUpdates()) {
        driver_->focusUpdate();
        return;
    }
    beginSession(CheckKind::person);
}

void Updater::checkForUpdateInformation() {
    if (!startedAt_ || informationTask_.isActive()) return;
    informationTask_.replace(rt::spawn(*config_.loop, runInformationCheck(weak_from_this())));
}

void Updater::beginSession(CheckKind kind) {
    notesTask_.cancel();
    ++session_;
    sessionKind_ = kind;
    phase_ = Phase::checking;
    sessionTask_.replace(rt::spawn(*config_.loop, runSession(weak_from_this(), kind, session_)));
}

void Updater::endSession() {
    phase_ = Phase::idle;
    notesTask_.cancel();
}

void Updater::startSchedule() {
    // Turns alternate: the wait until a check is due, then the check.
    auto turns = [due = false](Updater& updater) mutable { return updater.scheduleTurn(due); };
    scheduleTask_.replace(rt::spawnTurns(*config_.loop, weak_from_this(), std::move(turns)));
}

rt::Duration Updater::scheduleTurn(bool& due) {
    if (!due) {
        due = true;
        return untilScheduledCheck();
    }
    if (phase_ != Phase::idle) {
        due = false;
        return busyRetry;
    }
    try {
        lastScheduledAttempt_ = now();
        beginSession(CheckKind::scheduled);
    } catch (...) {
        log(rt::describeUnexpected(std::current_exception(), std::source_location::current()));
    }
    return untilScheduledCheck();
}

rt::Duration Updater::untilScheduledCheck() const {
    double interval = std::max(60.0, config_.defaults->doubleValue(DefaultsKeys::checkInterval).value_or(day));
    double due = startedAt_->sinceReference + std::chrono::duration<double>(config_.firstScheduledCheckDelay).count();
    if (auto last = lastUpdateCheckDate()) due = std::max(due, last->sinceReference + interval);
    if (lastScheduledAttempt_) due = std::max(due, lastScheduledAttempt_->sinceReference + interval);
    auto wait = std::max(0.0, due - now().sinceReference);
    return std::chrono::duration_cast<rt::Duration>(std::chrono::duration<double>(wait));
}

}  // namespace updater
