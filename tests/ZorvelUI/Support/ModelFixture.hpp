#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/ApplicationAppearance.hpp"
#include "Sim/LoginItemService.hpp"
#include "Sim/SystemLog.hpp"
#include "Sim/UserDefaults.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Support/FakeEngine.hpp"
#include "ZorvelUI/Support/Neighbours.hpp"

namespace testsupport {

// A model over a fake engine in a fresh data folder, on a virtual clock. Files written before model() is
// first called are what the model's stores load.
class ModelFixture : public ::testing::Test {
protected:
    std::filesystem::path dataFolder() const { return folder.path() / "Zorvel"; }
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
            zorvel::AppModelEnvironment environment{
                .loop = &loop,
                .paths = paths,
                .storeHealth = health,
                .systemLog = systemLog,
                .accessibility = accessibility,
                .userDefaults = userDefaults,
                .loginItems = loginItems,
                .applicationAppearance = appearance,
                .makeAppearanceOverlay = [this] { return overlay; },
                .makeRevealGestures = [this](std::weak_ptr<zorvel::AppModel>) { return gestures; },
                .makeSecondaryBar = [this](std::weak_ptr<zorvel::AppModel>) { return secondaryBar; },
            };
            model_ = zorvel::AppModel::make(engine, std::move(environment));
        }
        return *model_;
    }
    std::shared_ptr<zorvel::AppModel> modelPointer() {
        model();
        return model_;
    }

    void start() {
        loop.run(model().start());
        loop.runUntilIdle();
    }
    // Every line of "events.jsonl" whose kind is `kind`.
    std::vector<rt::json::Value> events(const std::string& kind) const {
        std::vector<rt::json::Value> found;
        std::istringstream lines(readDataFile("events.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            auto value = rt::json::parse(line);
            if (value["kind"] == kind) found.push_back(value);
        }
        return found;
    }
    void clearCalls() { engine->calls.clear(); }

    rt::VirtualLoop loop;
    TemporaryFolder folder;
    std::shared_ptr<FakeEngine> engine = std::make_shared<FakeEngine>();
    std::shared_ptr<zorvel::StoreHealth> health;
    std::shared_ptr<sim::SystemLog> systemLog = std::make_shared<sim::SystemLog>();
    std::shared_ptr<FakeAccessibility> accessibility = std::make_shared<FakeAccessibility>();
    std::shared_ptr<sim::UserDefaults> userDefaults = std::make_shared<sim::UserDefaults>();
    std::shared_ptr<sim::LoginItemService> loginItems = std::make_shared<sim::LoginItemService>();
    std::shared_ptr<sim::ApplicationAppearance> appearance = std::make_shared<sim::ApplicationAppearance>();
    std::shared_ptr<FakeOverlay> overlay = std::make_shared<FakeOverlay>();
    std::shared_ptr<FakeGestures> gestures = std::make_shared<FakeGestures>();
    std::shared_ptr<FakeSecondaryBar> secondaryBar = std::make_shared<FakeSecondaryBar>();

private:
    std::shared_ptr<zorvel::AppModel> model_;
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
