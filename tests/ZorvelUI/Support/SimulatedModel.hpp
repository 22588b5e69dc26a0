#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/ApplicationAppearance.hpp"
#include "Sim/HostIdentity.hpp"
#include "Sim/Mac.hpp"
#include "Sim/ProcessTable.hpp"
#include "Support/JsonLines.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TestBundle.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Support/FakeEngine.hpp"
#include "ZorvelUI/Support/Neighbours.hpp"

namespace testsupport {

// One Mac's app model over a fake engine in a fresh data folder under `root`, on a virtual clock, its platform
// from one whole simulated Mac. Files written before model() is first called are what the stores load.
class SimulatedModel {
public:
    SimulatedModel(rt::VirtualLoop& loop, std::filesystem::path root, std::shared_ptr<sim::Cloud> cloud = nullptr,
                   std::string hostName = "Studio", const sim::Scenario& scenario = {})
        : loop(loop), root_(std::move(root)),
          mac(sim::Mac::create(loop, root_ / "home", scenario, sim::Mac::Options{.cloud = std::move(cloud)})),
          host(std::make_shared<sim::HostIdentity>(hostName, "HW-" + hostName)) {}
    virtual ~SimulatedModel() = default;

    std::filesystem::path dataFolder() const { return root_ / "Zorvel"; }
    std::filesystem::path dataFile(const std::string& name) const { return dataFolder() / name; }
    void writeDataFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dataFolder());
        rt::files::writeAtomically(dataFile(name), text);
    }
    std::string readDataFile(const std::string& name) const { return rt::files::read(dataFile(name)).value_or(""); }

    zorvel::AppModel& model() {
        if (!model_) {
            auto paths = zorvel::ZorvelPaths::at(dataFolder());
            health = std::make_shared<zorvel::StoreHealth>(zorvel::AppEvents(paths, "/Applications/Zorvel.app", loop));
            auto focusGate = zorvel::FocusGate::create(loop, mac->focus, mac->openedUrls);
            triggerLog = std::make_shared<zorvel::TriggerLog>(loop, paths, *bundle);
            notifier = zorvel::Notifier::create(loop, mac->notificationCenter, *bundle, mac->openedUrls, triggerLog);
            zorvel::AppModelEnvironment environment{
                .loop = modelLoop ? modelLoop.get() : &loop,
                .paths = paths,
                .storeHealth = health,
                .systemLog = mac->systemLog,
                .accessibility = accessibility,
                .userDefaults = mac->userDefaults,
                .loginItems = mac->loginItems,
                .applicationAppearance = appearance,
                .mainBundle = bundle,
                .processInfo = mac->world->processInfo(),
                .cloudStore = mac->cloudStore,
                .host = host,
                .globalPreferences = mac->globalPreferences,
                .processTable = processTable,
                .workspace = mac->world->workspace(),
                .workspaceIcons = mac->workspaceIcons,
                .processLauncher = mac->processLauncher,
                .urlOpener = mac->openedUrls,
                .appleEvents = mac->appleEvents,
                .rules = {.monitors = {mac->world->workspace(), mac->distributedNotifications, mac->powerSources,
                                       mac->wifi, focusGate},
                          .locationGate = zorvel::LocationGate::create(loop, mac->location, mac->openedUrls),
                          .notifier = notifier,
                          .triggerLog = triggerLog},
                .makeAppearanceOverlay = [this] { return overlay; },
                .makeRevealGestures = [this](std::weak_ptr<zorvel::AppModel>) { return gestures; },
                .makeSecondaryBar = [this](std::weak_ptr<zorvel::AppModel> model)
                    -> std::shared_ptr<zorvel::SecondaryBarController> {
                    if (makeRealSecondaryBar) return makeRealSecondaryBar(std::move(model));
                    return secondaryBar;
                },
                .makeNotchNotice = {},
            };
            model_ = zorvel::AppModel::make(realEngine ? realEngine : engine, std::move(environment));
        }
        return *model_;
    }

    void start() {
        loop.run(model().start());
        loop.runUntilIdle();
    }
    // Every line of "events.jsonl" whose kind is `kind`.
    std::vector<rt::json::Value> events(const std::string& kind) const {
        std::vector<rt::json::Value> found;
        for (auto& value : jsonLines(dataFile("events.jsonl")))
            if (value["kind"] == kind) found.push_back(value);
        return found;
    }
    void clearCalls() { engine->calls.clear(); }

    rt::VirtualLoop& loop;

private:
    std::filesystem::path root_;

public:
    std::shared_ptr<sim::Mac> mac;
    std::shared_ptr<FakeEngine> engine = std::make_shared<FakeEngine>();
    // When set before the model is made, the model drives this engine instead of the fake one.
    std::shared_ptr<zorvel::MenuBarEngine> realEngine;
    // When set before the model is made, the model and its stores run on this loop instead of `loop`; it
    // outlives the model.
    std::shared_ptr<rt::MainLoop> modelLoop;
    std::shared_ptr<zorvel::StoreHealth> health;
    std::shared_ptr<FakeAccessibility> accessibility = std::make_shared<FakeAccessibility>();
    std::shared_ptr<sim::UserDefaults> userDefaults = mac->userDefaults;
    std::shared_ptr<sim::HostIdentity> host;
    std::shared_ptr<sim::ProcessTable> processTable = std::make_shared<sim::ProcessTable>();
    std::shared_ptr<sim::LoginItemService> loginItems = mac->loginItems;
    std::shared_ptr<sim::ApplicationAppearance> appearance = mac->applicationAppearance;
    std::shared_ptr<zorvel::testing::TestBundle> bundle =
        std::make_shared<zorvel::testing::TestBundle>(zorvel::testing::TestBundle::application());
    std::shared_ptr<zorvel::TriggerLog> triggerLog;
    std::shared_ptr<zorvel::Notifier> notifier;
    std::shared_ptr<FakeOverlay> overlay = std::make_shared<FakeOverlay>();
    std::shared_ptr<FakeGestures> gestures = std::make_shared<FakeGestures>();
    std::shared_ptr<FakeSecondaryBar> secondaryBar = std::make_shared<FakeSecondaryBar>();
    // When set before the model is made, the model's secondary bar is the one this makes.
    std::function<std::shared_ptr<zorvel::SecondaryBarController>(std::weak_ptr<zorvel::AppModel>)> makeRealSecondaryBar;

private:
    std::shared_ptr<zorvel::AppModel> model_;
};

struct LoopAndFolder {
    rt::VirtualLoop loop;
    TemporaryFolder folder;
};

// An item of application `bundleID` in `lane`, its left edge at `x`.
inline zorvel::MenuBarItem barItem(const std::string& bundleID, zorvel::Section lane, double x = 0,
                                   bool dormant = false) {
    zorvel::MenuBarItem item;
    item.id.bundleID = bundleID;
    item.appName = bundleID.substr(bundleID.rfind('.') + 1);
    item.frame = platform::Rect::make(x, 0, 22, 24);
    item.section = lane;
    item.isDormant = dormant;
    return item;
}

// Counts the notifications of one signal.
class SignalCounter {
public:
    template <typename Signal>
    SignalCounter(zorvel::AppModel& model, Signal signal) {
        QObject::connect(&model, signal, [this] { ++count; });
    }
    int count = 0;
};

}  // namespace testsupport
