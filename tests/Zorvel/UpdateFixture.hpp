#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeUpdateModel.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/OpenedUrls.hpp"
#include "Sim/SystemLog.hpp"
#include "Sim/ThisApplication.hpp"
#include "Support/JsonLines.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Updater/UpdaterConfiguration.hpp"
#include "Zorvel/UpdateController.hpp"

namespace updatetest {

using namespace zorvel;

// The running copy's bundle and process, as plain values.
class Bundle final : public platform::MainBundle {
public:
    std::filesystem::path path = "/Applications/Zorvel.app";
    std::map<std::string, std::string> info = {{"CFBundleIdentifier", "com.tamblewick.zorvel"},
                                               {"CFBundleShortVersionString", "1.0"},
                                               {"CFBundleVersion", "100"},
                                               {updater::InfoKeys::feedURL, "https://zorvel.tamblewick.com/appcast.xml"}};
    std::filesystem::path bundlePath() const override { return path; }
    std::optional<std::string> bundleIdentifier() const override { return infoValue("CFBundleIdentifier"); }
    std::optional<std::string> infoValue(const std::string& key) const override {
        auto found = info.find(key);
        return found == info.end() ? std::nullopt : std::optional(found->second);
    }
};

class Process final : public platform::ProcessInfo {
public:
    std::map<std::string, std::string> variables;
    platform::OperatingSystemVersion os{15, 3, 0};
    platform::ProcessId processIdentifier() const override { return 7; }
    std::string processName() const override { return "Zorvel"; }
    platform::OperatingSystemVersion operatingSystemVersion() const override { return os; }
    std::string operatingSystemVersionString() const override { return "Version 15.3"; }
    std::vector<std::string> arguments() const override { return {}; }
    std::map<std::string, std::string> environment() const override { return variables; }
};

// A stand-in for the framework's updater: it does what it is told and writes down what it is asked.
class ScriptedUpdater final : public updater::SoftwareUpdater {
public:
    std::vector<std::string> calls;
    std::optional<updater::UpdateError> startError;
    bool automaticChecks = true;
    std::optional<bool> automaticDownloads;
    bool canCheck = true;
    std::optional<rt::Date> lastCheck;

    std::expected<void, updater::UpdateError> start() override {
        calls.push_back("start");
        if (startError) return std::unexpected(*startError);
        return {};
    }
    std::optional<rt::Date> lastUpdateCheckDate() const override { return lastCheck; }
    bool automaticallyChecksForUpdates() const override { return automaticChecks; }
    void setAutomaticallyChecksForUpdates(bool on) override { automaticChecks = on; }
    void setAutomaticallyDownloadsUpdates(bool on) override { automaticDownloads = on; }
    bool canCheckForUpdates() const override { return canCheck; }
    void checkForUpdates() override { calls.push_back("check"); }
    void checkForUpdateInformation() override { calls.push_back("quiet check"); }
    void applicationWillTerminate() override { calls.push_back("terminate"); }
};

class FakeUpdateWindow final : public UpdateWindow {
public:
    bool visible = false;
    int shows = 0;
    int closes = 0;
    bool isVisible() const override { return visible; }
    void show() override {
        visible = true;
        ++shows;
    }
    void close() override {
        visible = false;
        ++closes;
    }
};

// An ordinary window of the app, for the idle installer's test of use.
class AppWindow final : public platform::Window {
public:
    bool visible = true, key = true, minimised = false;
    std::string title() const override { return "Zorvel Settings"; }
    bool isVisible() const override { return visible; }
    bool canBecomeKey() const override { return key; }
    bool isMiniaturized() const override { return minimised; }
    void orderFrontRegardless() override {}
    void makeKeyAndOrderFront() override {}
    bool isKeyWindow() const override { return false; }
    bool isMainWindow() const override { return false; }
    bool isFullScreen() const override { return false; }
    void leaveFullScreen(std::function<void()> then) override { then(); }
    void unzoom() override {}
    void deminiaturize() override {}
    void setContentSize(platform::Size) override {}
    void center() override {}
};

// The update side of the app on the virtual clock, over a scripted updater.
class UpdateFixture : public ::testing::Test {
public:
    UpdateFixture() { application->activate(); }

    UpdateControllerServices services() {
        UpdateControllerServices s;
        s.loop = &loop;
        s.mainBundle = bundle;
        s.processInfo = process;
        s.systemLog = log;
        s.events = events;
        s.storedSettings = [this] { return storedSettings; };
        s.dataFolder = home / "data";
        s.resume = resume;
        s.autoInstall = autoInstall;
        s.driver.mainBundle = bundle;
        s.driver.systemLog = log;
        s.driver.urlOpener = urls;
        s.driver.makeWindow = [this](UpdateSession&) { return window; };
        s.makeUpdater = [this](std::shared_ptr<updater::UserDriver>, std::weak_ptr<updater::UpdaterDelegate>)
            -> std::shared_ptr<updater::SoftwareUpdater> { return makesUpdater ? updater : nullptr; };
        return s;
    }

    std::shared_ptr<UpdateController> controller() {
        if (!controller_) {
            controller_ = std::make_shared<UpdateController>(services());
            controller_->connect({.model = [this] { return model; },
                                  .showSettings = [this] { ++settingsShown; },
                                  .paneForUpdate = [this] { return settingsPane; }});
        }
        return controller_;
    }

    // The launch's update steps, as the app shell takes them.
    void launch() {
        if (bundle->path.string().starts_with("/Applications/")) controller()->makeUpdater();
        controller()->startUpdates();
    }

    std::shared_ptr<SettingsUpdateResume> newResume() {
        return std::make_shared<SettingsUpdateResume>(
            SettingsUpdateResume::Services{&loop, application, bundle, locations, log});
    }

    std::vector<std::string> eventKinds() const {
        std::vector<std::string> kinds;
        for (const auto& line : testsupport::jsonLines(home / "data" / "events.jsonl"))
            kinds.push_back(line.value("kind", "") + " " + line.value("version", ""));
        return kinds;
    }

    class Locations final : public platform::FileLocations {
    public:
        explicit Locations(std::filesystem::path home) : home_(std::move(home)) {}
        std::filesystem::path homeDirectory() const override { return home_; }
        std::filesystem::path applicationSupportDirectory() const override { return home_ / "Support"; }

    private:
        std::filesystem::path home_;
    };

    rt::VirtualLoop loop;
    testsupport::TemporaryFolder home;
    std::shared_ptr<Bundle> bundle = std::make_shared<Bundle>();
    std::shared_ptr<Process> process = std::make_shared<Process>();
    std::shared_ptr<sim::SystemLog> log = std::make_shared<sim::SystemLog>();
    std::shared_ptr<sim::OpenedUrls> urls = std::make_shared<sim::OpenedUrls>();
    std::shared_ptr<sim::ThisApplication> application = std::make_shared<sim::ThisApplication>();
    std::shared_ptr<Locations> locations = std::make_shared<Locations>(home.path());
    std::shared_ptr<AppEvents> events =
        std::make_shared<AppEvents>(ZorvelPaths::at(home / "data"), "/Applications/Zorvel.app", loop);
    std::shared_ptr<UpdateAutoInstall> autoInstall = std::make_shared<UpdateAutoInstall>(loop, application);
    std::shared_ptr<SettingsUpdateResume> resume = newResume();
    std::shared_ptr<ScriptedUpdater> updater = std::make_shared<ScriptedUpdater>();
    std::shared_ptr<FakeUpdateWindow> window = std::make_shared<FakeUpdateWindow>();
    std::shared_ptr<shelltest::FakeUpdateModel> model = std::make_shared<shelltest::FakeUpdateModel>();
    Settings storedSettings;
    std::optional<std::string> settingsPane;
    int settingsShown = 0;
    bool makesUpdater = true;

private:
    std::shared_ptr<UpdateController> controller_;
};

}  // namespace updatetest
