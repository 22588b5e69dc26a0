#include <gtest/gtest.h>

#include "ShellFixture.hpp"
#include "Sim/MacApplications.hpp"
#include "Sim/ProcessRegistry.hpp"
#include "Support/PostedWork.hpp"
#include "Zorvel/ZorvelMain.hpp"

namespace {

using namespace shelltest;

// Two processes on one simulated Mac: each has its own world over the same home, and the registry in it.
struct SecondCopy {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    std::set<platform::ProcessId> alive{1000, 2000};

    std::shared_ptr<sim::ProcessRegistry> registry(platform::ProcessId pid, const std::string& bundleID) {
        platform::RunningApplication self;
        self.processIdentifier = pid;
        self.bundleIdentifier = bundleID;
        return std::make_shared<sim::ProcessRegistry>(loop, sim::ProcessRegistry::folderIn(home.path()), self,
                                                      [this](platform::ProcessId p) { return alive.contains(p); });
    }
    std::shared_ptr<sim::World> world(std::vector<std::string> arguments = {}, std::map<std::string, std::string> env = {}) {
        auto scenario = Shell::defaultScenario();
        scenario.thisProcess.arguments = std::move(arguments);
        scenario.thisProcess.environment = std::move(env);
        return sim::World::create(loop, home.path(), scenario);
    }
};

TEST(SingleInstance, ASecondCopyHandsItsUrlsToTheFirstActivatesItAndExitsZero) {
    SecondCopy mac;
    auto firstRegistry = mac.registry(1000, "com.tamblewick.zorvel");
    firstRegistry->announce();
    int activations = 0;
    std::vector<std::string> opened;
    auto a = firstRegistry->onActivate([&] { ++activations; });
    auto o = firstRegistry->onOpenUrls([&](const std::vector<std::string>& urls) { opened = urls; });

    auto secondWorld = mac.world({"--open-settings", "zorvel://settings/spacing"});
    auto second = std::make_shared<sim::MacApplications>(secondWorld, mac.registry(2000, "com.tamblewick.zorvel"));
    ZorvelMain::Services services{secondWorld->mainBundle(), secondWorld->processInfo(), second, false};
    EXPECT_EQ(ZorvelMain::handOverToRunningCopy(services), 0);
    ASSERT_TRUE(testsupport::runUntilPosted(mac.loop, [&] { return activations == 1 && !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<std::string>{"zorvel://settings/spacing"});
}

TEST(SingleInstance, CountsEveryIdentityOfTheAppAndIgnoresItselfAndTheUpdateTest) {
    struct Case {
        const char* runningID;
        bool updateTest;
        bool handsOver;
    } cases[] = {{"com.tamblewick.zorvel.dev", false, true},
                 {"app.zorvel.Zorvel", false, true},
                 {"com.example.other", false, false},
                 {"com.tamblewick.zorvel", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runningID);
        SecondCopy mac;
        auto first = mac.registry(1000, c.runningID);
        first->announce();
        auto world = mac.world();
        auto apps = std::make_shared<sim::MacApplications>(world, mac.registry(2000, "com.tamblewick.zorvel"));
        ZorvelMain::Services services{world->mainBundle(), world->processInfo(), apps, c.updateTest};
        EXPECT_EQ(ZorvelMain::handOverToRunningCopy(services).has_value(), c.handsOver);
    }
}

TEST(SingleInstance, TheFirstCopyOpensHandedOverUrls) {
    Shell shell;
    auto delegate = shell.launched();
    delegate->openUrls(ZorvelMain::urlArguments({"--open-settings", "Zorvel://settings/general", "other"}));
    EXPECT_EQ(shell.windows.panesAtSettingsShow, (std::vector<std::optional<std::string>>{"general"}));
}

}  // namespace
