// Getting an update ready beside the app: download, signature, extraction and the check of what came out.
#include <mutex>

#include "Runtime/Background.hpp"
#include "Runtime/FalseWarnings.hpp"
#include "Runtime/HeldWeakly.hpp"
#include "Runtime/SpawnFor.hpp"
#include "Updater/Transfers.hpp"
#include "Updater/Updater.hpp"

namespace updater {

namespace fs = std::filesystem;

namespace {

UpdateError downloadError(const DownloadFailure& failure) {
    switch (failure.kind) {
        case DownloadFailure::Kind::incomplete:
            return UpdateError::make(UpdateError::downloadIncomplete,
                                     "The update's download did not have the announced size.");
        case DownloadFailure::Kind::tooLarge:
            return UpdateError::make(UpdateError::downloadTooLarge,
                                     "The update's download was " + failure.description + ", so it was not kept.");
        case DownloadFailure::Kind::notWritten:
            return UpdateError::make(UpdateError::downloadNotWritten,
                                     "The update could not be saved (" + failure.description +
                                         "). Make room on the disk, then try again.");
        case DownloadFailure::Kind::transfer:
        case DownloadFailure::Kind::cancelled:
            break;
    }
    if (failure.failure.kind == HttpFailure::Kind::insecure)
        return UpdateError::make(UpdateError::insecureDownload,
                                 "The update's download was sent to an address that is not HTTPS.");
    return UpdateError::make(UpdateError::downloadFailed,
                             "The update's download stopped (" + failure.failure.description + ").");
}

UpdateError extractionError(const ExtractionFailure& failure) {
    if (failure.kind == ExtractionFailure::Kind::notWritten)
        return UpdateError::make(UpdateError::extractionNotWritten,
                                 "The update could not be unpacked (" + failure.reason +
                                     "). Make room on the disk, then try again.");
    return UpdateError::make(UpdateError::archiveRefused,
                             "The update's archive was not unpacked: " + failure.reason);
}

// The one folder that the archive unpacked into.
std::optional<fs::path> unpackedApp(const fs::path& unpacked) {
    std::error_code error;
    std::optional<fs::path> found;
    for (const auto& entry : fs::directory_iterator(unpacked, error)) {
        if (found || !entry.is_directory(error)) return std::nullopt;
        found = entry.path().filename();
    }
    return found;
}

// Hands extraction progress from the worker to the main loop, in steps of a hundredth.
class ProgressRelay {
public:
    ProgressRelay(rt::MainLoop& loop, std::function<void(double)> onMain) : loop_(loop), onMain_(std::move(onMain)) {}

    void operator()(double fraction) {
        std::lock_guard lock(mutex_);
        if (fraction < reported_ + 0.01 && fraction < 1.0) return;
        reported_ = fraction;
        loop_.post([onMain = onMain_, fraction] { onMain(fraction); });
    }

private:
    rt::MainLoop& loop_;
    std::function<void(double)> onMain_;
    std::mutex mutex_;
    double reported_ = 0;
};

}  // namespace

fs::path Updater::stagingFolder() const {
    auto bundle = config_.bundle->bundlePath();
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    return bundle.parent_path() / ("." + bundle.filename().string() + "-update");
    RT_GCC_FALSE_WARNING_ON
}

void Updater::removeStaging(const fs::path& folder) const {
    if (!config_.files->fileExists(folder)) return;
    if (auto removed = config_.files->removeItem(folder); !removed) log("could not remove " + folder.string());
}

std::optional<UpdateError> Updater::preflight() const {
    auto bundle = config_.bundle->bundlePath();
    if (bundle.string().find("/AppTranslocation/") != std::string::npos)
        return UpdateError::make(UpdateError::runningTranslocated,
                                 "Zorvel runs from a read-only copy that macOS made, so it cannot replace itself.");
    if (!config_.files->fileExists(bundle) || !config_.files->isWritableFile(bundle.parent_path()))
        return UpdateError::make(UpdateError::installLocationReadOnly,
                                 "Zorvel cannot replace itself in " + bundle.parent_path().string() + ".");
    return std::nullopt;
}

std::optional<UpdateError> Updater::validateUnpacked(const FeedItem& item, const fs::path& app) const {
    auto entries = config_.bundles->infoEntries(app);
    auto entry = [&](const char* key) -> std::optional<std::string> {
        if (!entries) return std::nullopt;
        auto found = entries->find(key);
        return found == entries->end() ? std::nullopt : std::optional(found->second);
    };
    if (!entries || entry("CFBundleIdentifier") != config_.bundle->bundleIdentifier())
        return UpdateError::make(UpdateError::bundleMismatch, "The downloaded app is not this app.");
    if (entry("CFBundleVersion") != item.version)
        return UpdateError::make(UpdateError::bundleMismatch, "The downloaded app is not the version offered.");
    return std::nullopt;
}

rt::Task<Updater::Outcome<Updater::StagedUpdate>> Updater::stage(std::weak_ptr<Updater> weak, FeedItem item,
                                                                 bool visible, std::uint64_t session) {
    rt::HeldWeakly self{std::move(weak)};
    if (!self) co_return std::unexpected(std::nullopt);
    if (!item.enclosure)
        co_return std::unexpected(UpdateError::make(UpdateError::nothingToDownload, "The update offers no download."));
    const auto enclosure = *item.enclosure;
    if (!isHttpsAddress(enclosure.url))
        co_return std::unexpected(UpdateError::make(UpdateError::insecureDownload,
                                                    "The update's download address is not an HTTPS address."));
    if (!enclosure.signature)
        co_return std::unexpected(
            UpdateError::make(UpdateError::signatureMissing, "The update carries no signature."));

    const auto folder = self->stagingFolder();
    self->removeStaging(folder);
    const auto realFolder = self->config_.files->fileSystemPath(folder);
    const auto archive = realFolder / "archive";
    const auto unpacked = realFolder / "unpacked";
    std::error_code error;
    fs::create_directories(unpacked, error);
    if (error)
        co_return std::unexpected(UpdateError::make(UpdateError::downloadNotWritten,
                                                    "The update could not be saved (" + error.message() + ")."));
    // Whatever ends the staging early leaves nothing behind.
    auto forget = rt::callbackFor(self.weak(), [folder](Updater& live) { live.removeStaging(folder); });
    auto abandon = [forget](std::optional<UpdateError> why) mutable -> Outcome<StagedUpdate> {
        forget();
        return std::unexpected(std::move(why));
    };

    DownloadProgress progress;
    if (visible) {
        self->driver_->downloadStarted(cancellation(self.weak(), session));
        auto driver = self->driver_;
        progress.lengthKnown = [driver](std::uint64_t bytes) { driver->downloadLengthKnown(bytes); };
        progress.received = [driver](std::uint64_t bytes) { driver->downloadReceived(bytes); };
    }
    auto downloaded = co_await self.letGoDuring(downloadToFile(self->config_.http, enclosure.url, archive,
                                                               enclosure.length, self->config_.maximumDownloadBytes,
                                                               progress));
    if (co_await rt::isCancelled()) co_return abandon(std::nullopt);
    if (!downloaded) co_return abandon(downloadError(downloaded.error()));

    if (!self) co_return std::unexpected(std::nullopt);
    const PublicKey key = *self->key_;
    const std::string signature = *enclosure.signature;
    // Nothing is unpacked before the archive is known to be ours.
    auto verify = [archive, signature, key] { return verifyFileSignature(archive, signature, key); };
    auto check = co_await self.letGoDuring(rt::background(std::move(verify)));
    if (co_await rt::isCancelled()) co_return abandon(std::nullopt);
    if (check == SignatureCheck::malformed)
        co_return abandon(UpdateError::make(UpdateError::signatureMissing, "The update's signature is not readable."));
    if (check != SignatureCheck::valid)
        co_return abandon(
            UpdateError::make(UpdateError::signatureInvalid, "The update does not match its signature."));

    if (!self) co_return std::unexpected(std::nullopt);
    if (visible) self->driver_->extractionStarted();
    self->phase_ = Phase::extracting;
    auto relay = std::make_shared<ProgressRelay>(
        *self->config_.loop, rt::callbackFor(self.weak(), [session, visible](Updater& live, double fraction) {
            if (visible && live.isCurrent(session) && live.phase_ == Phase::extracting)
                live.driver_->extractionProgressed(fraction);
        }));
    const auto limits = self->config_.extraction;
    // Named first: a capturing lambda inside the awaited expression is one that GCC 12 mishandles.
    auto unpack = [archive, unpacked, limits, relay] { return extractArchive(archive, unpacked, limits, std::ref(*relay)); };
    auto failure = co_await self.letGoDuring(rt::background(std::move(unpack)));
    if (co_await rt::isCancelled()) co_return abandon(std::nullopt);
    if (failure) co_return abandon(extractionError(*failure));
    fs::remove(archive, error);

    if (!self) co_return std::unexpected(std::nullopt);
    // The last step arrives here, before whatever the worker posted on the way.
    if (visible) self->driver_->extractionProgressed(1.0);
    auto name = unpackedApp(unpacked);
    if (!name)
        co_return abandon(UpdateError::make(UpdateError::bundleMismatch, "The download holds no single app."));
    auto app = folder / "unpacked" / *name;
    if (auto problem = self->validateUnpacked(item, app)) co_return abandon(problem);
    co_return StagedUpdate{std::move(item), folder, app, false};
}

}  // namespace updater
