// The updater's roads on the virtual clock, over a scripted transport.
#include <algorithm>

#include "ScriptedHttp.hpp"
#include "Updater/FeedReader.hpp"
#include "UpdaterFixture.hpp"

namespace updatertest {
namespace {

using updater::UpdateChoice;
using updater::UpdateError;
using updatefixtures::Release;

class UpdaterSessionTest : public UpdaterFixture {
protected:
    UpdaterSessionTest() { http = std::make_shared<ScriptedHttp>(loop, baseURL, server.path()); }

    void start() { makeUpdater(http); }
    void personChecks() {
        updater->checkForUpdates();
        loop.runUntilIdle();
    }
    std::size_t requestsFor(const std::string& suffix) const {
        return static_cast<std::size_t>(std::count_if(
            http->requested.begin(), http->requested.end(),
            [&](const std::string& url) { return url.ends_with(suffix); }));
    }

    std::shared_ptr<ScriptedHttp> http;
};

TEST_F(UpdaterSessionTest, APersonsUpdateRunsFromTheCheckToTheRelaunch) {
    auto published = publisher.add({.version = "110", .shortVersion = "1.1", .notesHTML = "<h2>New</h2>"});
    driver->autoFound = UpdateChoice::install;
    start();
    personChecks();
    ASSERT_TRUE(driver->readyReply);
    driver->readyReply(UpdateChoice::install);
    loop.runUntilIdle();

    // The notes load beside the download.
    EXPECT_EQ(std::erase(driver->calls, "notes"), 1u);
    EXPECT_EQ(driver->notes, "<h2>New</h2>");
    EXPECT_EQ(driver->calls, (std::vector<std::string>{"permission", "checking", "found 1.1", "downloading",
                                                       "extracting", "ready", "installing", "relaunched"}));
    EXPECT_EQ(driver->expected, published.length);
    EXPECT_EQ(driver->received, published.length);
    EXPECT_DOUBLE_EQ(driver->lastExtraction, 1.0);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"found 110", "will relaunch", "finished person"}));
    EXPECT_EQ(installedVersion(), "110");
    EXPECT_EQ(trashed(), std::vector<fs::path>{"Zorvel.app"});
    EXPECT_TRUE(stagingGone());
    EXPECT_TRUE(relaunched());
    EXPECT_EQ(application->terminationRequests(), 1);
    EXPECT_TRUE(updater->lastUpdateCheckDate());
}

TEST_F(UpdaterSessionTest, AFailedUpdateLeavesTheInstalledCopyAndNothingElse) {
    struct Row {
        const char* name;
        Release release;
        ScriptedHttp::Behaviour archive;
        int code;
    };
    auto flipped = [](const fs::path& archive) {
        auto bytes = *rt::files::read(archive);
        bytes[bytes.size() / 2] ^= 0x20;
        rt::files::writeAtomically(archive, bytes);
    };
    const Row rows[] = {
        {"tampered archive", {.version = "110", .afterSigning = flipped}, {}, UpdateError::signatureInvalid},
        {"no signature", {.version = "110", .omitSignature = true}, {}, UpdateError::signatureMissing},
        {"plain HTTP enclosure", {.version = "110", .enclosureURL = "http://updates.zorvel.test/Zorvel-110.tar.gz"},
         {}, UpdateError::insecureDownload},
        {"redirect to HTTP", {.version = "110"}, {.redirectToHttp = true}, UpdateError::insecureDownload},
        {"truncated download", {.version = "110"}, {.stopAfter = 100}, UpdateError::downloadFailed},
        {"longer than announced", {.version = "110", .enclosureLength = 50}, {}, UpdateError::downloadTooLarge},
        {"server error", {.version = "110"}, {.status = 500}, UpdateError::downloadFailed},
        {"another app inside", {.version = "110", .bundleIdentifier = "com.example.other"}, {},
         UpdateError::bundleMismatch},
        {"another version inside",
         {.version = "110", .archive = [](auto& a) { a = updatefixtures::ArchiveBuilder().app("Zorvel", installedInfo("105")); }},
         {},
         UpdateError::bundleMismatch},
        {"an entry climbing out",
         {.version = "110", .archive = [](auto& a) { a.file("Zorvel.app/../../escaped", "x"); }},
         {},
         UpdateError::archiveRefused},
        {"a link routed through another out of the app",
         {.version = "110", .archive = [](auto& a) {
              a.symlink("Zorvel.app/Contents/up", "..").symlink("Zorvel.app/Contents/beside", "up/..");
          }},
         {},
         UpdateError::archiveRefused},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::TemporaryFolder feedFolder;
        updatefixtures::FeedPublisher rowPublisher(feedFolder.path(), baseURL, publisher.key());
        rowPublisher.add(row.release);
        http = std::make_shared<ScriptedHttp>(loop, baseURL, feedFolder.path());
        http->behaviours["Zorvel-110.tar.gz"] = row.archive;
        driver = std::make_shared<RecordingDriver>();
        driver->autoFound = UpdateChoice::install;
        start();
        personChecks();

        ASSERT_TRUE(driver->lastError);
        EXPECT_EQ(driver->lastError->code, row.code) << driver->lastError->description;
        EXPECT_EQ(installedVersion(), "100");
        EXPECT_TRUE(trashed().empty());
        EXPECT_TRUE(stagingGone());
        EXPECT_FALSE(relaunched());
        EXPECT_FALSE(fs::exists(home / "escaped"));
        EXPECT_TRUE(updater->canCheckForUpdates());
    }
}

TEST_F(UpdaterSessionTest, AFeedThatCannotBeReadFailsTheCheckWithItsCode) {
    struct Row {
        const char* name;
        std::optional<std::string> feed;
        int code;
    };
    const Row rows[] = {
        {"missing", std::nullopt, UpdateError::feedUnreachable},
        {"not XML", "this is no feed", UpdateError::feedUnreadable},
        {"larger than 1 MB", std::string(updater::FeedReader::maximumBytes + 1, ' '), UpdateError::feedUnreadable},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.feed) {
            publisher.writeFeedText(*row.feed);
        } else {
            fs::remove(server / "appcast.xml");
        }
        driver->calls.clear();
        delegate->calls.clear();
        start();
        personChecks();
        EXPECT_EQ(driver->calls.back(), "failed " + std::to_string(row.code));
        EXPECT_EQ(delegate->calls.back(), "finished person " + std::to_string(row.code));
        EXPECT_FALSE(updater->lastUpdateCheckDate());
    }
}

TEST_F(UpdaterSessionTest, NothingNewerIsShownOnlyToThePerson) {
    publisher.add({.version = "100"});
    start();
    personChecks();
    EXPECT_EQ(driver->calls.back(), "up to date " + std::to_string(UpdateError::noUpdate));
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"none", "finished person"}));

    driver->calls.clear();
    delegate->calls.clear();
    updater->checkForUpdateInformation();
    loop.runUntilIdle();
    EXPECT_TRUE(driver->calls.empty());
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"none", "finished quiet"}));
}

TEST_F(UpdaterSessionTest, AQuietCheckTellsOnlyTheDelegateAndRunsBesideASession) {
    publisher.add({.version = "110"});
    start();
    updater->checkForUpdates();
    updater->checkForUpdateInformation();
    updater->checkForUpdateInformation();  // one at a time
    loop.runUntilIdle();
    EXPECT_EQ(requestsFor("appcast.xml"), 2u);
    EXPECT_EQ(std::ranges::count(delegate->calls, "finished quiet"), 1);
    EXPECT_EQ(std::ranges::count(driver->calls, "found 110"), 1);  // the person's, not the quiet one's
    EXPECT_EQ(requestsFor("Zorvel-110.tar.gz"), 0u);
}

TEST_F(UpdaterSessionTest, AnAnswerEndsTheSessionAtOnceSoTheNextCheckCanStart) {
    publisher.add({.version = "110"});
    start();
    personChecks();
    EXPECT_FALSE(updater->canCheckForUpdates());
    updater->checkForUpdates();
    EXPECT_EQ(driver->calls.back(), "focus");

    driver->foundReply(UpdateChoice::dismiss);
    EXPECT_TRUE(updater->canCheckForUpdates());
    driver->foundReply(UpdateChoice::install);  // a second answer does nothing
    loop.runUntilIdle();
    EXPECT_EQ(requestsFor("Zorvel-110.tar.gz"), 0u);
    EXPECT_EQ(delegate->calls.back(), "finished person");
}

TEST_F(UpdaterSessionTest, ASkippedVersionComesBackOnlyWhenThePersonAsks) {
    publisher.add({.version = "110"});
    driver->autoFound = UpdateChoice::skip;
    start();
    personChecks();
    EXPECT_EQ(defaults->stringValue(updater::DefaultsKeys::skippedVersion), "110");

    delegate->calls.clear();
    updater->checkForUpdateInformation();
    loop.runUntilIdle();
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"none", "finished quiet"}));

    driver->calls.clear();
    personChecks();
    EXPECT_EQ(driver->calls, (std::vector<std::string>{"checking", "found 110"}));
}

TEST_F(UpdaterSessionTest, CancellingTheDownloadLeavesNothingBehind) {
    publisher.add({.version = "110"});
    http->behaviours["Zorvel-110.tar.gz"].hold = true;
    http->piece = 16;
    driver->autoFound = UpdateChoice::install;
    start();
    personChecks();
    ASSERT_EQ(driver->calls.back(), "downloading");
    EXPECT_FALSE(stagingGone());

    driver->cancel();
    EXPECT_TRUE(updater->canCheckForUpdates());
    loop.runUntilIdle();
    http->release();
    loop.runUntilIdle();
    EXPECT_TRUE(stagingGone());
    EXPECT_EQ(installedVersion(), "100");
    EXPECT_EQ(delegate->calls.back(), "finished person");
    EXPECT_EQ(driver->calls.back(), "downloading");
}

TEST_F(UpdaterSessionTest, AReadOnlyApplicationsFolderIsReportedBeforeAnyDownload) {
    publisher.add({.version = "110"});
    files->makeReadOnly("/Applications");
    driver->autoFound = UpdateChoice::install;
    start();
    personChecks();
    EXPECT_EQ(driver->calls.back(), "failed " + std::to_string(UpdateError::installLocationReadOnly));
    EXPECT_EQ(requestsFor("Zorvel-110.tar.gz"), 0u);
}

TEST_F(UpdaterSessionTest, TheScheduleDownloadsQuietlyAndInstallsAtTheQuit) {
    publisher.add({.version = "110"});
    start();
    updater->setAutomaticallyDownloadsUpdates(true);
    loop.advance(std::chrono::seconds(59));
    EXPECT_EQ(requestsFor("appcast.xml"), 0u);
    loop.advance(std::chrono::seconds(1));
    loop.runUntilIdle();

    EXPECT_EQ(driver->calls, std::vector<std::string>{"permission"});
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"found 110", "install on quit 110", "finished scheduled"}));
    EXPECT_EQ(installedVersion(), "100");
    EXPECT_FALSE(stagingGone());

    updater->applicationWillTerminate();
    EXPECT_EQ(installedVersion(), "110");
    EXPECT_TRUE(stagingGone());
    EXPECT_FALSE(relaunched());

    // The next check waits a day.
    loop.advance(std::chrono::hours(23));
    EXPECT_EQ(requestsFor("appcast.xml"), 1u);
    loop.advance(std::chrono::hours(1));
    EXPECT_EQ(requestsFor("appcast.xml"), 2u);
}

TEST_F(UpdaterSessionTest, ADelegateThatTakesTheQuietDownloadOverInstallsItWhenItSays) {
    publisher.add({.version = "110"});
    delegate->takesOverQuitInstall = true;
    start();
    updater->setAutomaticallyDownloadsUpdates(true);
    loop.advance(std::chrono::seconds(60));
    loop.runUntilIdle();
    ASSERT_TRUE(delegate->installNow);

    updater->applicationWillTerminate();
    EXPECT_EQ(installedVersion(), "100");
    delegate->installNow();
    EXPECT_EQ(installedVersion(), "110");
    EXPECT_TRUE(relaunched());
    EXPECT_EQ(driver->calls.back(), "relaunched");
}

TEST_F(UpdaterSessionTest, AScheduledFindingWithoutDownloadsGoesToTheDriverQuietly) {
    publisher.add({.version = "110"});
    driver->autoFound = UpdateChoice::dismiss;
    start();
    loop.advance(std::chrono::seconds(60));
    loop.runUntilIdle();
    EXPECT_EQ(driver->calls, (std::vector<std::string>{"permission", "found 110 quietly"}));
    EXPECT_EQ(requestsFor("Zorvel-110.tar.gz"), 0u);

    updater->setAutomaticallyChecksForUpdates(false);
    loop.advance(std::chrono::hours(48));
    EXPECT_EQ(requestsFor("appcast.xml"), 1u);
}

TEST_F(UpdaterSessionTest, AScheduledCheckDueWhileThePersonsOfferIsOpenWaitsADayFromThePersonsCheck) {
    publisher.add({.version = "110"});
    start();
    loop.advance(std::chrono::seconds(30));
    personChecks();
    ASSERT_TRUE(driver->foundReply);

    // Due at 60 s while the offer is open: it looks again a minute later, and then waits for the interval.
    loop.advance(std::chrono::seconds(120));
    driver->foundReply(UpdateChoice::dismiss);
    loop.runUntilIdle();
    loop.advance(std::chrono::hours(24) - std::chrono::seconds(121));
    EXPECT_EQ(requestsFor("appcast.xml"), 1u);
    loop.advance(std::chrono::seconds(1));
    EXPECT_EQ(requestsFor("appcast.xml"), 2u);
}

TEST_F(UpdaterSessionTest, NoValidKeyMeansNoUpdater) {
    for (const char* key : {"", "not base64", "c2hvcnQ="}) {
        bundle->info[updater::InfoKeys::publicKey] = key;
        auto started = updater::Updater::make(configuration(http), driver, delegate)->start();
        ASSERT_FALSE(started) << key;
        EXPECT_EQ(started.error().code, UpdateError::invalidConfiguration);
    }
    bundle->info.erase(updater::InfoKeys::publicKey);
    EXPECT_FALSE(updater::Updater::make(configuration(http), driver, delegate)->start());
}

}  // namespace
}  // namespace updatertest
