#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/BundleInfoFile.hpp"
#include "Sim/Bundles.hpp"
#include "Sim/FileManager.hpp"
#include "Sim/ProcessLauncher.hpp"
#include "Sim/SystemLog.hpp"
#include "Sim/ThisApplication.hpp"
#include "Sim/UserDefaults.hpp"
#include "Support/TemporaryFolder.hpp"
#include "UpdateServer/FeedPublisher.hpp"
#include "Updater/BestUpdate.hpp"
#include "Updater/Updater.hpp"

namespace updatertest {

namespace fs = std::filesystem;

// The running copy's bundle: its Mac path and information entries.
class FakeBundle final : public platform::MainBundle {
public:
    fs::path path = "/Applications/Zorvel.app";
    std::map<std::string, std::string> info;

    fs::path bundlePath() const override { return path; }
    std::optional<std::string> bundleIdentifier() const override { return infoValue("CFBundleIdentifier"); }
    std::optional<std::string> infoValue(const std::string& key) const override {
        auto found = info.find(key);
        return found == info.end() ? std::nullopt : std::optional(found->second);
    }
};

class FakeProcess final : public platform::ProcessInfo {
public:
    platform::OperatingSystemVersion os{15, 3, 0};
    platform::ProcessId processIdentifier() const override { return 4242; }
    std::string processName() const override { return "Zorvel"; }
    platform::OperatingSystemVersion operatingSystemVersion() const override { return os; }
    std::string operatingSystemVersionString() const override { return "Version 15.3"; }
    std::vector<std::string> arguments() const override { return {}; }
    std::map<std::string, std::string> environment() const override { return {}; }
};

// Writes down every call as a short line and keeps the replies, which a test answers (or answers at once
// through the `auto` fields).
class RecordingDriver final : public updater::UserDriver {
public:
    std::vector<std::string> calls;
    std::optional<updater::UpdateChoice> autoFound;
    std::optional<updater::UpdateChoice> autoReady;
    bool autoAcknowledge = true;

    std::function<void(updater::UpdateChoice)> foundReply;
    std::function<void(updater::UpdateChoice)> readyReply;
    std::function<void()> cancel;
    std::function<void()> acknowledge;
    std::optional<updater::UpdateError> lastError;
    std::optional<updater::FeedItem> lastItem;
    std::string notes;

    void askPermissionForAutomaticChecks(std::function<void(updater::PermissionReply)> reply) override {
        calls.push_back("permission");
        reply({true, false});
    }
    void checkStartedByPerson(std::function<void()> c) override {
        calls.push_back("checking");
        cancel = std::move(c);
    }
    void updateFound(const updater::FeedItem& item, updater::UpdateState state,
                     std::function<void(updater::UpdateChoice)> reply) override {
        calls.push_back("found " + item.displayVersion() +
                        (state.stage == updater::UpdateState::Stage::downloaded ? " downloaded" : "") +
                        (state.userInitiated ? "" : " quietly"));
        lastItem = item;
        foundReply = std::move(reply);
        if (autoFound) foundReply(*autoFound);
    }
    void releaseNotesLoaded(const std::string& data) override {
        calls.push_back("notes");
        notes = data;
    }
    void releaseNotesFailed(const updater::UpdateError& error) override {
        calls.push_back("notes failed " + std::to_string(error.code));
    }
    void noUpdateFound(const updater::UpdateError& reason, std::function<void()> ack) override {
        calls.push_back("up to date " + std::to_string(reason.code));
        acknowledge = std::move(ack);
        if (autoAcknowledge) acknowledge();
    }
    void updateFailed(const updater::UpdateError& error, std::function<void()> ack) override {
        calls.push_back("failed " + std::to_string(error.code));
        lastError = error;
        acknowledge = std::move(ack);
        if (autoAcknowledge) acknowledge();
    }
    void downloadStarted(std::function<void()> c) override {
        calls.push_back("downloading");
        cancel = std::move(c);
    }
    void downloadLengthKnown(std::uint64_t bytes) override { expected = bytes; }
    void downloadReceived(std::uint64_t bytes) override { received += bytes; }
    void extractionStarted() override { calls.push_back("extracting"); }
    void extractionProgressed(double fraction) override { lastExtraction = fraction; }
    void readyToInstall(std::function<void(updater::UpdateChoice)> reply) override {
        calls.push_back("ready");
        readyReply = std::move(reply);
        if (autoReady) readyReply(*autoReady);
    }
    void installing(bool, std::function<void()>) override { calls.push_back("installing"); }
    void installedAndRelaunched(bool, std::function<void()> ack) override {
        calls.push_back("relaunched");
        ack();
    }
    void focusUpdate() override { calls.push_back("focus"); }
    void dismissUpdate() override { calls.push_back("dismiss"); }

    std::uint64_t expected = 0;
    std::uint64_t received = 0;
    double lastExtraction = 0;
};

class RecordingDelegate final : public updater::UpdaterDelegate {
public:
    std::vector<std::string> calls;
    std::function<std::string()> currentVersion = [] { return std::string("100"); };
    platform::OperatingSystemVersion os{15, 3, 0};
    bool takesOverQuitInstall = false;
    std::function<void()> installNow;

    std::optional<updater::FeedItem> bestValidUpdate(const updater::Feed& feed) override {
        return updater::bestUpdateIn(feed, currentVersion(), os);
    }
    void validUpdateFound(const updater::FeedItem& item) override { calls.push_back("found " + item.version); }
    void noValidUpdateFound(const updater::UpdateError&) override { calls.push_back("none"); }
    void cycleFinished(updater::CheckKind kind, const std::optional<updater::UpdateError>& error) override {
        static const char* names[] = {"person", "quiet", "scheduled"};
        calls.push_back(std::string("finished ") + names[static_cast<int>(kind)] +
                        (error ? " " + std::to_string(error->code) : ""));
    }
    bool willInstallOnQuit(const updater::FeedItem& item, std::function<void()> now) override {
        calls.push_back("install on quit " + item.version);
        installNow = std::move(now);
        return takesOverQuitInstall;
    }
    void willRelaunch() override { calls.push_back("will relaunch"); }
};

// A copy of Zorvel 100 in the simulated Mac's "/Applications", an updater over the transport the subclass
// picks, and a publisher of the feed that the transport serves.
class UpdaterFixture : public ::testing::Test {
protected:
    static constexpr const char* baseURL = "https://updates.zorvel.test";

    UpdaterFixture() {
        files = std::make_shared<sim::FileManager>(home.path());
        sim::BundleInfoFile::write(files->real(bundle->path), installedInfo("100"));
        bundle->info = installedInfo("100");
        bundle->info[updater::InfoKeys::feedURL] = publisher.feedURL();
        bundle->info[updater::InfoKeys::publicKey] = publisher.key().publicKey().base64();
    }

    static std::map<std::string, std::string> installedInfo(const std::string& version) {
        return {{"CFBundleIdentifier", "com.tamblewick.zorvel"},
                {"CFBundleVersion", version},
                {"CFBundleShortVersionString", version}};
    }

    updater::UpdaterConfiguration configuration(std::shared_ptr<updater::HttpClient> http) {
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
        c.http = std::move(http);
        return c;
    }

    void makeUpdater(std::shared_ptr<updater::HttpClient> http) {
        updater = updater::Updater::make(configuration(std::move(http)), driver, delegate);
        auto started = updater->start();
        ASSERT_TRUE(started) << started.error().description;
    }

    // The installed copy's build version, as its own bundle says.
    std::string installedVersion() const {
        auto info = sim::BundleInfoFile::read(files->real(bundle->path));
        return info ? info->at("CFBundleVersion") : "";
    }
    std::vector<fs::path> trashed() const {
        std::vector<fs::path> names;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(files->trashFolder(), ignored))
            names.push_back(entry.path().filename());
        return names;
    }
    // Nothing of an update is left beside the app.
    bool stagingGone() const { return !fs::exists(files->real("/Applications/.Zorvel.app-update")); }
    bool relaunched() const {
        for (const auto& launch : processes->launches())
            if (launch.executable == "/bin/sh") return true;
        return false;
    }

    rt::VirtualLoop loop;
    testsupport::TemporaryFolder home;
    testsupport::TemporaryFolder server;
    updatefixtures::FeedPublisher publisher{server.path(), baseURL, updater::SigningKey::generate()};
    std::shared_ptr<FakeBundle> bundle = std::make_shared<FakeBundle>();
    std::shared_ptr<FakeProcess> process = std::make_shared<FakeProcess>();
    std::shared_ptr<sim::UserDefaults> defaults = std::make_shared<sim::UserDefaults>();
    std::shared_ptr<sim::FileManager> files;
    std::shared_ptr<sim::ThisApplication> application = std::make_shared<sim::ThisApplication>();
    std::shared_ptr<sim::ProcessLauncher> processes = std::make_shared<sim::ProcessLauncher>();
    std::shared_ptr<sim::SystemLog> log = std::make_shared<sim::SystemLog>();
    std::shared_ptr<RecordingDriver> driver = std::make_shared<RecordingDriver>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<updater::Updater> updater;
};

}  // namespace updatertest
