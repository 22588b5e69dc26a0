// Zorvel's whole update side (the delegate, the driver and its session, the framework) against a real HTTPS
// server on loopback, with a certificate made for the test and trusted through the framework's configuration.
#include <QCoreApplication>
#include <QElapsedTimer>

#include "Sim/BundleInfoFile.hpp"
#include "Sim/Bundles.hpp"
#include "Sim/FileManager.hpp"
#include "Sim/ProcessLauncher.hpp"
#include "Sim/UserDefaults.hpp"
#include "Support/QtApp.hpp"
#include "UpdateFixture.hpp"
#include "UpdateServer/FeedPublisher.hpp"
#include "UpdateServer/LoopbackHttpsServer.hpp"
#include "Updater/QtHttpClient.hpp"
#include "Updater/Updater.hpp"

namespace updatetest {
namespace {

namespace fs = std::filesystem;
using updatefixtures::Release;
using updatefixtures::SelfSignedCertificate;
using Stage = UpdateSession::Stage::Kind;
using Action = UpdateSession::ActionKind;

class UpdateOnLoopbackTest : public UpdateFixture {
protected:
    UpdateOnLoopbackTest() {
        sim::BundleInfoFile::write(files->real(bundle->path), installedInfo());
        bundle->info = installedInfo();
        bundle->info[updater::InfoKeys::feedURL] = publisher.feedURL();
        bundle->info[updater::InfoKeys::publicKey] = publisher.key().publicKey().base64();
        model->settingsValue.downloadUpdatesAutomatically = false;
        storedSettings = model->settingsValue;
    }

    static std::map<std::string, std::string> installedInfo() {
        return {{"CFBundleIdentifier", "com.tamblewick.zorvel"},
                {"CFBundleShortVersionString", "1.0"},
                {"CFBundleVersion", "100"}};
    }

    // The delegate over the real framework, trusting the test's certificate besides the system's roots.
    std::shared_ptr<UpdateController> start(const SelfSignedCertificate& trusted) {
        auto s = services();
        s.makeUpdater = [this, root = trusted.certificatePem](std::shared_ptr<updater::UserDriver> driver,
                                                             std::weak_ptr<updater::UpdaterDelegate> delegate)
            -> std::shared_ptr<updater::SoftwareUpdater> {
            updater::UpdaterConfiguration c;
            c.loop = &loop;
            c.bundle = bundle;
            c.process = process;
            c.defaults = defaults;
            c.files = files;
            c.bundles = std::make_shared<sim::Bundles>(files);
            c.application = application;
            c.processes = processes;
            c.log = log;
            c.http = std::make_shared<updater::QtHttpClient>(
                updater::QtHttpClient::Options{.additionalTrustedRoots = {root}});
            c.maximumDownloadBytes = maximumDownloadBytes;
            return updater::Updater::make(std::move(c), std::move(driver), std::move(delegate));
        };
        auto controller = std::make_shared<UpdateController>(std::move(s));
        controller->connect({.model = [this] { return model; }, .showSettings = [] {},
                             .paneForUpdate = [] { return std::optional<std::string>("updates"); }});
        EXPECT_TRUE(controller->makeUpdater());
        controller->startUpdates();
        return controller;
    }

    // Lets the network and the virtual clock move together until `done` holds (at most 120 s of real time:
    // a loaded machine is slow, and a passing run never waits that long).
    bool pump(const std::function<bool()>& done) {
        QElapsedTimer wall;
        wall.start();
        while (!done() && wall.elapsed() < 120'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            loop.advance(rt::milliseconds(5));
        }
        return done();
    }

    // The person asks, the offer comes, and they press Install.
    void checkAndInstall(UpdateController& controller) {
        controller.checkForUpdates();
        auto& session = controller.updateDriver().session();
        ASSERT_TRUE(pump([&] { return session.stage().kind != Stage::checking; }));
        ASSERT_EQ(session.stage().kind, Stage::found) << session.stage().message;
        // The notes load beside the offer; the person reads them first.
        if (session.notesURL()) pump([&] { return session.notes() || session.notesFailed(); });
        session.run(Action::install);
        pump([&] {
            auto kind = session.stage().kind;
            return kind == Stage::failed || kind == Stage::ready || application->terminationRequests() > 0;
        });
        if (session.stage().kind == Stage::ready) {
            session.run(Action::install);
            pump([&] { return session.stage().kind == Stage::failed || application->terminationRequests() > 0; });
        }
    }

    std::string installedVersion() const {
        auto info = sim::BundleInfoFile::read(files->real(bundle->path));
        return info ? info->at("CFBundleVersion") : "";
    }
    bool trashIsEmpty() const {
        std::error_code ignored;
        return !fs::exists(files->trashFolder()) || fs::is_empty(files->trashFolder(), ignored);
    }
    bool stagingGone() const { return !fs::exists(files->real("/Applications/.Zorvel.app-update")); }
    bool relaunched() const {
        return std::ranges::any_of(processes->launches(),
                                   [](const auto& launch) { return launch.executable == "/bin/sh"; });
    }
    void expectUntouched(const UpdateController& controller, const std::string& message) {
        auto& session = const_cast<UpdateController&>(controller).updateDriver().session();
        EXPECT_EQ(session.stage().kind, Stage::failed);
        EXPECT_EQ(session.stage().message, message);
        EXPECT_EQ(installedVersion(), "100");
        EXPECT_TRUE(trashIsEmpty());
        EXPECT_TRUE(stagingGone());
        EXPECT_FALSE(relaunched());
        EXPECT_EQ(application->terminationRequests(), 0);
    }

    std::uint64_t maximumDownloadBytes = updater::UpdaterConfiguration{}.maximumDownloadBytes;
    QGuiApplication& app = testsupport::qtApp();
    SelfSignedCertificate localhost = SelfSignedCertificate::make({"localhost", "127.0.0.1"});
    testsupport::TemporaryFolder served;
    updatefixtures::LoopbackHttpsServer server{served.path(), localhost};
    updatefixtures::FeedPublisher publisher{served.path(), server.baseURL(), updater::SigningKey::generate()};
    std::shared_ptr<sim::FileManager> files = std::make_shared<sim::FileManager>(home / "mac");
    std::shared_ptr<sim::UserDefaults> defaults = std::make_shared<sim::UserDefaults>();
    std::shared_ptr<sim::ProcessLauncher> processes = std::make_shared<sim::ProcessLauncher>();
};

const std::string signatureMessage =
    "The download did not pass Zorvel's signature check, so nothing was installed. Press Try Again to download it "
    "fresh.";

TEST_F(UpdateOnLoopbackTest, AGoodUpdateIsInstalledAndZorvelStartsAgain) {
    publisher.add({.version = "110",
                   .shortVersion = "1.1",
                   .notesHTML = "<body><p>Calmer.</p><h2>New</h2><li>A <b>quicker</b> search</li></body>"});
    resume->settingsVisible = [] { return true; };
    auto controller = start(localhost);
    auto& session = controller->updateDriver().session();
    checkAndInstall(*controller);

    ASSERT_TRUE(session.notes());
    EXPECT_EQ(session.notes()->intro, "Calmer.");
    ASSERT_EQ(session.notes()->sections.size(), 1u);
    EXPECT_EQ(session.notes()->sections[0].items, std::vector<std::string>{"A **quicker** search"});
    EXPECT_EQ(installedVersion(), "110");
    EXPECT_TRUE(fs::exists(files->trashFolder() / "Zorvel.app"));
    EXPECT_TRUE(stagingGone());
    EXPECT_TRUE(relaunched());
    EXPECT_EQ(application->terminationRequests(), 1);
    EXPECT_TRUE(fs::exists(resume->folder / SettingsUpdateResume::fileName));
}

TEST_F(UpdateOnLoopbackTest, AnArchiveChangedAfterSigningIsRefusedBeforeItIsUnpacked) {
    publisher.add({.version = "110", .afterSigning = [](const fs::path& archive) {
        auto bytes = rt::files::read(archive).value();
        bytes[bytes.size() / 2] ^= 0x01;
        rt::files::writeAtomically(archive, bytes);
    }});
    // Also when the body ends with the connection instead of at a length.
    for (bool noLength : {false, true}) {
        SCOPED_TRACE(noLength ? "no length" : "a length");
        server.setBehaviour("Zorvel-110.tar.gz", {.noLength = noLength});
        auto controller = start(localhost);
        checkAndInstall(*controller);
        expectUntouched(*controller, signatureMessage);
    }
}

TEST_F(UpdateOnLoopbackTest, AnArchiveSignedWithAnotherKeyIsRefused) {
    updatefixtures::FeedPublisher stranger{served.path(), server.baseURL(), updater::SigningKey::generate()};
    stranger.add({.version = "110"});
    auto controller = start(localhost);
    checkAndInstall(*controller);
    expectUntouched(*controller, signatureMessage);
}

TEST_F(UpdateOnLoopbackTest, AFeedThatIsNotHttpsIsRefusedAsNotSecure) {
    publisher.add({.version = "110"});
    struct Row {
        const char* name;
        std::string feedURL;
        bool redirected;
        std::string message;
    };
    const Row rows[] = {
        {"an http:// address", "http://localhost:" + std::to_string(server.port()) + "/appcast.xml", false,
         "The update feed's address is not an HTTPS address."},
        {"a redirect to HTTP", publisher.feedURL(), true, "The update feed was sent to an address that is not HTTPS."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bundle->info[updater::InfoKeys::feedURL] = row.feedURL;
        server.setBehaviour("appcast.xml",
                            {.redirectTo = row.redirected ? "http://localhost:" + std::to_string(server.port()) + "/appcast.xml"
                                                          : ""});
        auto controller = start(localhost);
        controller->checkForUpdates();
        auto& session = controller->updateDriver().session();
        ASSERT_TRUE(pump([&] { return session.stage().kind != Stage::checking; }));
        EXPECT_EQ(session.stage().kind, Stage::failed);
        EXPECT_EQ(session.stage().message, row.message);
    }
}

// An update may be 1 MB here, and the archive is twice that: no length the feed or the server gives lets more
// in, and a body that runs on past what was announced is cut there.
TEST_F(UpdateOnLoopbackTest, TheDownloadLimitHoldsWhateverTheLengthsSay) {
    maximumDownloadBytes = 1 << 20;
    const auto large = [](updatefixtures::ArchiveBuilder& archive) {
        archive.largeFile("Zorvel.app/Contents/Resources/payload", 2 << 20);
    };
    const std::string overLimit = "larger than the 1 MB an update may be";
    struct Row {
        const char* name;
        Release release;
        updatefixtures::LoopbackHttpsServer::Behaviour served;
        std::string why;
        std::uint64_t mostReceived;
    };
    const Row rows[] = {
        {"the feed's length", {.version = "110", .archive = large}, {}, overLimit, 0},
        {"the server's length", {.version = "110", .archive = large, .omitLength = true}, {}, overLimit, 0},
        {"no length at all", {.version = "110", .archive = large, .omitLength = true}, {.noLength = true}, overLimit,
         maximumDownloadBytes},
        {"a server announcing more than the feed", {.version = "110", .archive = large, .enclosureLength = 1000}, {},
         "longer than announced", 0},
        {"a server sending more than the feed announced",
         {.version = "110", .archive = large, .enclosureLength = 1000}, {.noLength = true}, "longer than announced",
         1000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        updatefixtures::FeedPublisher feed{served.path(), server.baseURL(), publisher.key()};
        feed.add(row.release);
        server.setBehaviour("Zorvel-110.tar.gz", row.served);
        auto controller = start(localhost);
        checkAndInstall(*controller);
        expectUntouched(*controller, "The update's download was " + row.why + ", so it was not kept.");
        EXPECT_LE(controller->updateDriver().session().received(), row.mostReceived);
    }
}

// A body that the server ends only with its connection: one that closes at once, and one that says its TLS
// goodbye but waits for ours before it closes, each with or without the feed's length.
struct EndedByTheConnection {
    const char* name;
    bool feedLength;
    bool waitsForGoodbye;
    friend void PrintTo(const EndedByTheConnection& c, std::ostream* out) { *out << c.name; }
};

class ADownloadEndedByTheConnection : public UpdateOnLoopbackTest,
                                      public ::testing::WithParamInterface<EndedByTheConnection> {};

TEST_P(ADownloadEndedByTheConnection, Completes) {
    auto published = publisher.add({.version = "110", .omitLength = !GetParam().feedLength});
    server.setBehaviour("Zorvel-110.tar.gz", {.noLength = true, .waitsForGoodbye = GetParam().waitsForGoodbye});
    auto controller = start(localhost);
    checkAndInstall(*controller);
    EXPECT_EQ(controller->updateDriver().session().received(), published.length);
    EXPECT_EQ(installedVersion(), "110");
    EXPECT_TRUE(relaunched());
}

INSTANTIATE_TEST_SUITE_P(UpdateOnLoopback, ADownloadEndedByTheConnection,
                         ::testing::Values(EndedByTheConnection{"closing", true, false},
                                           EndedByTheConnection{"closingWithoutAnyLength", false, false},
                                           EndedByTheConnection{"waitingForTheGoodbye", true, true},
                                           EndedByTheConnection{"waitingForTheGoodbyeWithoutAnyLength", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateOnLoopbackTest, ADownloadCutShortInstallsNothing) {
    auto published = publisher.add({.version = "110"});
    server.setBehaviour(published.url.substr(published.url.rfind('/') + 1), {.stopAfter = published.length / 2});
    auto controller = start(localhost);
    checkAndInstall(*controller);
    expectUntouched(*controller, "The download from zorvel.tamblewick.com stopped partway. Check that this Mac is "
                                 "online, then press Try Again.");
}

TEST_F(UpdateOnLoopbackTest, RefusedDownloadsAndArchivesLeaveTheInstalledCopy) {
    struct Row {
        const char* name;
        Release release;
        std::string message;
    };
    const Row rows[] = {
        {"an HTTP enclosure",
         {.version = "110", .enclosureURL = "http://localhost:" + std::to_string(server.port()) + "/Zorvel-110.tar.gz"},
         "The update's download address is not an HTTPS address."},
        {"an entry that climbs out",
         {.version = "110", .archive = [](updatefixtures::ArchiveBuilder& archive) {
              archive.file("Zorvel.app/../../Escaped", "out");
          }},
         "The update's archive was not unpacked: The archive holds an entry outside the app: "
         "Zorvel.app/../../Escaped"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        updatefixtures::FeedPublisher feed{served.path(), server.baseURL(), publisher.key()};
        feed.add(row.release);
        auto controller = start(localhost);
        checkAndInstall(*controller);
        auto& session = controller->updateDriver().session();
        EXPECT_EQ(session.stage().kind, Stage::failed);
        EXPECT_EQ(session.stage().message, row.message);
        EXPECT_EQ(installedVersion(), "100");
        EXPECT_TRUE(stagingGone());
        EXPECT_FALSE(fs::exists(files->real("/Escaped")));
        EXPECT_FALSE(fs::exists(files->real("/Applications/Escaped")));
        EXPECT_EQ(application->terminationRequests(), 0);
    }
}

TEST_F(UpdateOnLoopbackTest, AServerWithAnotherNamesCertificateCannotBeReached) {
    publisher.add({.version = "110"});
    auto otherName = SelfSignedCertificate::make({"updates.example.com"});
    updatefixtures::LoopbackHttpsServer wrongHost{served.path(), otherName};
    bundle->info[updater::InfoKeys::feedURL] = wrongHost.baseURL() + "/appcast.xml";
    auto controller = start(otherName);
    // The quiet check of the About pane: only the status says how it went.
    model->checkNow();
    ASSERT_TRUE(pump([&] { return !model->statuses.empty() && model->status().failed; }));
    const auto& status = model->status();
    EXPECT_EQ(status.availability.statusLine(status.checking, status.failed, status.lastChecked.has_value()),
              "The update server could not be reached.");
    EXPECT_EQ(installedVersion(), "100");
}

}  // namespace
}  // namespace updatetest
